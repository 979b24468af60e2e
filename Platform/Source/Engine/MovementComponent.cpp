#include "GameFramework/MovementComponent.h"
#include "CollisionQueryParams.h"
#include "Components/PrimitiveComponent.h"
#include "Components/SceneComponent.h"
#include "Engine/HitResult.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

namespace
{
	// The engine's default world gravity, in units per second squared.
	constexpr float DefaultGravityZ = -980.f;
	// How much further than its depth a penetration is pushed out, so that the next sweep starts clear.
	constexpr float PenetrationPullbackDistance = 0.125f;
	// The free-place test before pushing out is a little stricter than the sweeps, so rounding between
	// the two does not put the shape into another overlap.
	constexpr float PenetrationOverlapCheckInflation = 0.1f;
	// Velocity may be over the maximum by this share before it counts as exceeding it.
	constexpr float OverVelocityPercent = 1.01f;

	// Either rotation type: a rotator keeps its exact values where the component can.
	template <typename TRotation>
	bool MoveUpdated(USceneComponent* Updated, const FVector& Delta, const TRotation& NewRotation, bool bSweep, FHitResult* OutHit,
		EMoveComponentFlags MoveFlags, ETeleportType Teleport)
	{
		if (!Updated)
		{
			if (OutHit)
			{
				*OutHit = FHitResult(1.f);
			}
			return false;
		}
		return Updated->MoveComponent(Delta, NewRotation, bSweep, OutHit, MoveFlags, Teleport);
	}

	// Restores the move flags when the scope ends.
	class FScopedMoveFlags
	{
	public:
		FScopedMoveFlags(EMoveComponentFlags& InFlags, EMoveComponentFlags NewFlags)
			: Flags(InFlags)
			, Saved(InFlags)
		{
			Flags = NewFlags;
		}
		~FScopedMoveFlags() { Flags = Saved; }

		FScopedMoveFlags(const FScopedMoveFlags&) = delete;
		FScopedMoveFlags& operator=(const FScopedMoveFlags&) = delete;

	private:
		EMoveComponentFlags& Flags;
		EMoveComponentFlags Saved;
	};
}

UMovementComponent::UMovementComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
}

void UMovementComponent::SetUpdatedComponent(USceneComponent* NewUpdatedComponent)
{
	UpdatedComponent = NewUpdatedComponent;
	UpdatedPrimitive = Cast<UPrimitiveComponent>(NewUpdatedComponent);
}

void UMovementComponent::StopMovementImmediately()
{
	Velocity = FVector::ZeroVector;
	UpdateComponentVelocity();
}

float UMovementComponent::GetGravityZ() const
{
	return DefaultGravityZ;
}

void UMovementComponent::UpdateComponentVelocity()
{
	if (UpdatedComponent)
	{
		UpdatedComponent->ComponentVelocity = Velocity;
	}
}

bool UMovementComponent::IsExceedingMaxSpeed(float MaxSpeed) const
{
	const double MaxSpeedSquared = FMath::Square(static_cast<double>(FMath::Max(0.f, MaxSpeed)));
	return Velocity.SizeSquared() > MaxSpeedSquared * OverVelocityPercent;
}

bool UMovementComponent::MoveUpdatedComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit,
	ETeleportType Teleport)
{
	return MoveUpdated(UpdatedComponent, Delta, NewRotation, bSweep, OutHit, MoveComponentFlags, Teleport);
}

bool UMovementComponent::MoveUpdatedComponent(const FVector& Delta, const FRotator& NewRotation, bool bSweep, FHitResult* OutHit,
	ETeleportType Teleport)
{
	return MoveUpdated(UpdatedComponent, Delta, NewRotation, bSweep, OutHit, MoveComponentFlags, Teleport);
}

bool UMovementComponent::SafeMoveUpdatedComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult& OutHit,
	ETeleportType Teleport)
{
	bool bMoved;
	{
		// A movement's own moves are held by what they start inside, so that they get out of it here.
		FScopedMoveFlags ScopedFlags(MoveComponentFlags, MoveComponentFlags | MOVECOMP_NeverIgnoreBlockingOverlaps);
		bMoved = MoveUpdatedComponent(Delta, NewRotation, bSweep, &OutHit, Teleport);
	}
	if (OutHit.bStartPenetrating && UpdatedComponent)
	{
		if (ResolvePenetration(GetPenetrationAdjustment(OutHit), OutHit, NewRotation))
		{
			bMoved = MoveUpdatedComponent(Delta, NewRotation, bSweep, &OutHit, Teleport);
		}
	}
	return bMoved;
}

float UMovementComponent::SlideAlongSurface(const FVector& Delta, float Time, const FVector& Normal, FHitResult& Hit, bool bHandleImpact)
{
	(void)bHandleImpact;
	if (!Hit.bBlockingHit || !UpdatedComponent)
	{
		return 0.f;
	}
	const FVector OldHitNormal = Normal;
	FVector SlideDelta = ComputeSlideVector(Delta, Time, Normal, Hit);
	if ((SlideDelta | Delta) <= 0.0)
	{
		return 0.f;
	}
	const FQuat Rotation = UpdatedComponent->GetComponentQuat();
	SafeMoveUpdatedComponent(SlideDelta, Rotation, true, Hit);
	const float FirstHitPercent = Hit.Time;
	float PercentTimeApplied = FirstHitPercent;
	if (Hit.IsValidBlockingHit())
	{
		TwoWallAdjust(SlideDelta, Hit, OldHitNormal);
		// Only a second slide of some length that does not turn back against the move.
		if (!SlideDelta.IsNearlyZero(1e-3) && (SlideDelta | Delta) > 0.0)
		{
			SafeMoveUpdatedComponent(SlideDelta, Rotation, true, Hit);
			PercentTimeApplied += Hit.Time * (1.f - FirstHitPercent);
		}
	}
	return FMath::Clamp(PercentTimeApplied, 0.f, 1.f);
}

FVector UMovementComponent::ComputeSlideVector(const FVector& Delta, const float Time, const FVector& Normal, const FHitResult& Hit) const
{
	(void)Hit;
	return FVector::VectorPlaneProject(Delta, Normal) * Time;
}

void UMovementComponent::TwoWallAdjust(FVector& OutDelta, const FHitResult& Hit, const FVector& OldHitNormal) const
{
	const FVector Delta = OutDelta;
	const FVector HitNormal = Hit.Normal;
	if ((OldHitNormal | HitNormal) <= 0.0)
	{
		// A corner of 90 degrees or less: along the crease, in the direction of the move.
		const FVector Crease = (HitNormal ^ OldHitNormal).GetSafeNormal();
		OutDelta = Crease * (Delta | Crease);
		if ((OutDelta | Delta) < 0.0)
		{
			OutDelta = -OutDelta;
		}
		return;
	}
	OutDelta = ComputeSlideVector(Delta, 1.f, HitNormal, Hit);
	if ((OutDelta | Delta) <= 0.0)
	{
		OutDelta = FVector::ZeroVector;
	}
	else if (FMath::Abs((HitNormal | OldHitNormal) - 1.0) < UE_KINDA_SMALL_NUMBER)
	{
		// The same wall again after sliding along it: rounding; step off it a little.
		OutDelta += HitNormal * 0.01;
	}
}

FVector UMovementComponent::GetPenetrationAdjustment(const FHitResult& Hit) const
{
	if (!Hit.bStartPenetrating)
	{
		return FVector::ZeroVector;
	}
	const float PenetrationDepth = Hit.PenetrationDepth > 0.f ? Hit.PenetrationDepth : PenetrationPullbackDistance;
	return Hit.Normal * static_cast<double>(PenetrationDepth + PenetrationPullbackDistance);
}

bool UMovementComponent::ResolvePenetration(const FVector& Adjustment, const FHitResult& Hit, const FQuat& NewRotation)
{
	return ResolvePenetrationImpl(Adjustment, Hit, NewRotation);
}

bool UMovementComponent::ResolvePenetrationImpl(const FVector& Adjustment, const FHitResult& Hit, const FQuat& NewRotation)
{
	if (Adjustment.IsZero() || !UpdatedPrimitive || !UpdatedPrimitive->GetOwner())
	{
		return false;
	}
	if (!OverlapTest(Hit.TraceStart + Adjustment, NewRotation, PenetrationOverlapCheckInflation))
	{
		MoveUpdatedComponent(Adjustment, NewRotation, false, nullptr, ETeleportType::TeleportPhysics);
		return true;
	}
	// Somewhere else is in the way: sweep out as far as it goes, moving out of what it starts inside.
	FScopedMoveFlags ScopedFlags(MoveComponentFlags, MoveComponentFlags & ~MOVECOMP_NeverIgnoreBlockingOverlaps);
	FHitResult SweepOutHit(1.f);
	bool bMoved = MoveUpdatedComponent(Adjustment, NewRotation, true, &SweepOutHit, ETeleportType::TeleportPhysics);
	if (!bMoved && SweepOutHit.bStartPenetrating)
	{
		// Between two blockers: out of both at once.
		const FVector SecondAdjustment = GetPenetrationAdjustment(SweepOutHit);
		const FVector Combined = Adjustment + SecondAdjustment;
		if (!(SecondAdjustment == Adjustment) && !Combined.IsZero())
		{
			bMoved = MoveUpdatedComponent(Combined, NewRotation, true, nullptr, ETeleportType::TeleportPhysics);
		}
	}
	if (!bMoved)
	{
		const FVector MoveDelta = Hit.TraceEnd - Hit.TraceStart;
		if (!MoveDelta.IsZero())
		{
			bMoved = MoveUpdatedComponent(Adjustment + MoveDelta, NewRotation, true, nullptr, ETeleportType::TeleportPhysics);
		}
	}
	return bMoved;
}

bool UMovementComponent::OverlapTest(const FVector& Location, const FQuat& RotationQuat, float Inflation) const
{
	const UWorld* World = GetWorld();
	if (!World || !UpdatedPrimitive)
	{
		return false;
	}
	FCollisionQueryParams Params(NAME_None, false, UpdatedPrimitive->GetOwner());
	FCollisionResponseParams ResponseParam;
	UpdatedPrimitive->InitSweepCollisionParams(Params, ResponseParam);
	return World->OverlapBlockingTestByChannel(Location, RotationQuat, UpdatedPrimitive->GetCollisionObjectType(),
		UpdatedPrimitive->GetCollisionShape(Inflation), Params, ResponseParam);
}

void UMovementComponent::OnRegister()
{
	Super::OnRegister();
	if (bAutoRegisterUpdatedComponent && !UpdatedComponent)
	{
		if (AActor* Owner = GetOwner())
		{
			SetUpdatedComponent(Owner->GetRootComponent());
			return;
		}
	}
	// Set again, so that what derives from it (the owning pawn) is this instance's and not a template's.
	SetUpdatedComponent(UpdatedComponent);
}
