/*
 * Gives a scene component a body in the physics scene, sweeps its moves against other bodies and
 * keeps track of the components it overlaps. Setters, registration and transform changes lead to
 * UpdateOverlaps, which compares what the scene reports with OverlappingComponents and begins or
 * ends pairs. A pair is recorded on both sides, and its events go to a queue guarded by
 * FScopedOverlapDispatch scopes. PhysicsBodyId is INDEX_NONE while there is no body, and code that
 * touches the scene checks it first.
 */
#include "Components/PrimitiveComponent.h"
#include "CollisionQueryParams.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Headless/GameEventLog.h"
#include "OverlapEventQueue.h"
#include "PhysScene.h"

namespace
{
	const FName NAME_CollisionRecord(TEXT("Collision"));

	const TCHAR* CollisionEnabledName(ECollisionEnabled::Type Type)
	{
		switch (Type)
		{
		case ECollisionEnabled::NoCollision: return TEXT("NoCollision");
		case ECollisionEnabled::QueryOnly: return TEXT("QueryOnly");
		case ECollisionEnabled::PhysicsOnly: return TEXT("PhysicsOnly");
		case ECollisionEnabled::QueryAndPhysics: return TEXT("QueryAndPhysics");
		}
		return TEXT("?");
	}
}

UPrimitiveComponent::UPrimitiveComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, CollisionEnabled(ECollisionEnabled::QueryAndPhysics)
	, ObjectType(ECC_WorldStatic)
{
}

void UPrimitiveComponent::SetCollisionObjectType(ECollisionChannel Channel)
{
	// A channel out of range is ignored, and so is the present type, which spares a needless
	// overlap update.
	if (Channel >= ECC_WorldStatic && Channel < ECC_MAX && Channel != ObjectType)
	{
		ObjectType = Channel;
		UpdateOverlaps();
	}
}

ECollisionChannel UPrimitiveComponent::GetCollisionObjectType() const
{
	return ObjectType;
}

void UPrimitiveComponent::SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse)
{
	if (CollisionResponses.SetResponse(Channel, NewResponse))
	{
		UpdateOverlaps();
	}
}

void UPrimitiveComponent::SetCollisionResponseToAllChannels(ECollisionResponse NewResponse)
{
	if (CollisionResponses.SetAllChannels(NewResponse))
	{
		UpdateOverlaps();
	}
}

void UPrimitiveComponent::SetCollisionResponseToChannels(const FCollisionResponseContainer& NewResponses)
{
	if (!(CollisionResponses == NewResponses))
	{
		CollisionResponses = NewResponses;
		UpdateOverlaps();
	}
}

ECollisionResponse UPrimitiveComponent::GetCollisionResponseToChannel(ECollisionChannel Channel) const
{
	return CollisionResponses.GetResponse(Channel);
}

void UPrimitiveComponent::SetCollisionEnabled(ECollisionEnabled::Type NewType)
{
	if (NewType >= ECollisionEnabled::NoCollision && NewType <= ECollisionEnabled::QueryAndPhysics && NewType != CollisionEnabled)
	{
		CollisionEnabled = NewType;
		// A weapon's attack window opens and closes here: recorded before the overlaps the switch begins or
		// ends. Set-up before registration is no change to see.
		const UWorld* World = GetWorld();
		if (IsRegistered() && FGameEventLog::IsRecording(World, NAME_CollisionRecord))
		{
			const FVector Location = GetComponentLocation();
			// The record names the owning actor, or the component itself when it has no owner.
			const UObject* Source = GetOwner() ? static_cast<const UObject*>(GetOwner()) : this;
			FGameEventLog::Record(World, NAME_CollisionRecord, Source, FString::Printf(TEXT("%s %s"), *GetName(), CollisionEnabledName(NewType)), &Location);
		}
		// The body comes or goes only if query collision was switched: QueryOnly to
		// QueryAndPhysics keeps it and just refreshes the overlaps, while QueryOnly to PhysicsOnly
		// removes it and ends them.
		RecreatePhysicsState();
	}
}

ECollisionEnabled::Type UPrimitiveComponent::GetCollisionEnabled() const
{
	return CollisionEnabled;
}

bool UPrimitiveComponent::IsCollisionEnabled() const
{
	return GetCollisionEnabled() != ECollisionEnabled::NoCollision;
}

bool UPrimitiveComponent::IsQueryCollisionEnabled() const
{
	const ECollisionEnabled::Type Enabled = GetCollisionEnabled();
	return Enabled == ECollisionEnabled::QueryOnly || Enabled == ECollisionEnabled::QueryAndPhysics;
}

bool UPrimitiveComponent::IsPhysicsCollisionEnabled() const
{
	const ECollisionEnabled::Type Enabled = GetCollisionEnabled();
	return Enabled == ECollisionEnabled::PhysicsOnly || Enabled == ECollisionEnabled::QueryAndPhysics;
}

void UPrimitiveComponent::SetGenerateOverlapEvents(bool bInGenerateOverlapEvents)
{
	if (bGenerateOverlapEvents != bInGenerateOverlapEvents)
	{
		bGenerateOverlapEvents = bInGenerateOverlapEvents;
		UpdateOverlaps();
	}
}

bool UPrimitiveComponent::GetGenerateOverlapEvents() const
{
	return bGenerateOverlapEvents;
}

namespace
{
	// Decides whether two components form an overlap pair. Both need a valid physics state,
	// overlap events switched on and different owners; two components without an owner compare as
	// equal and do not pair. Responses are read both ways: Overlap against Block gives a pair,
	// Block against Block is a collision and gives none, and Ignore on either side rules the pair
	// out.
	bool ShouldOverlap(const UPrimitiveComponent& A, const UPrimitiveComponent& B)
	{
		if (&A == &B || !A.HasValidPhysicsState() || !B.HasValidPhysicsState() || !A.GetGenerateOverlapEvents() ||
			!B.GetGenerateOverlapEvents() || A.GetOwner() == B.GetOwner())
		{
			return false;
		}
		const ECollisionResponse AToB = A.GetCollisionResponseToChannel(B.GetCollisionObjectType());
		const ECollisionResponse BToA = B.GetCollisionResponseToChannel(A.GetCollisionObjectType());
		return AToB != ECR_Ignore && BToA != ECR_Ignore && !(AToB == ECR_Block && BToA == ECR_Block);
	}

	// Lets the scene put each candidate body to ShouldOverlap. The user data is the component
	// pointer CreatePhysicsState gave to AddBody, so the cast holds only while bodies carry
	// exactly that.
	class FOverlapPairFilter final : public FPhysQueryFilter
	{
	public:
		explicit FOverlapPairFilter(const UPrimitiveComponent& InComponent)
			: Component(InComponent)
		{
		}

		bool IsBodyAccepted(void* UserData) const override
		{
			return ShouldOverlap(Component, *static_cast<const UPrimitiveComponent*>(UserData));
		}

	private:
		const UPrimitiveComponent& Component;
	};

	FPhysScene* GetScene(const UPrimitiveComponent& Component)
	{
		const UWorld* World = Component.GetWorld();
		return World ? World->GetPhysicsScene() : nullptr;
	}

	// Moves shorter than this would only put the shape on or inside what it touches.
	constexpr double MinMovementDistSq = FMath::Square(4.0 * UE_KINDA_SMALL_NUMBER);
	// How far short of a blocker a swept move stops, so that the next sweep along it starts clear.
	constexpr double SweepPullBackDistance = 0.1;

	// A blocker the shape starts inside does not hold it when it moves out.
	bool ShouldIgnoreHitResult(const FHitResult& Hit, const FVector& Delta, EMoveComponentFlags MoveFlags)
	{
		// A positive dot product of normal and direction means the shape is leaving. Sliding at
		// exactly 0 is still held, and MOVECOMP_NeverIgnoreBlockingOverlaps switches the exemption
		// off.
		return Hit.bBlockingHit && Hit.bStartPenetrating && !(MoveFlags & MOVECOMP_NeverIgnoreBlockingOverlaps) &&
			(Hit.ImpactNormal | Delta.GetSafeNormal()) > 0.0;
	}
}

// Builds a box from the local bounds and the world scale. Inflation is added after scaling, so it
// counts in world units: extent 50 at scale 2 with Inflation 1 gives 101.
FCollisionShape UPrimitiveComponent::GetCollisionShape(float Inflation) const
{
	const FBoxSphereBounds LocalBounds = CalcBounds(FTransform::Identity);
	// Bounds without extent mean no geometry; UpdateBodySetup recognises the default shape
	// returned here through IsLine.
	if (LocalBounds.BoxExtent.IsNearlyZero())
	{
		return FCollisionShape();
	}
	return FCollisionShape::MakeBox(LocalBounds.BoxExtent * GetComponentTransform().GetScale3D() + FVector(Inflation));
}

FVector UPrimitiveComponent::GetBodyLocation() const
{
	// The body sits at the centre of the local bounds, which need not be the component's origin,
	// so sweeps start here and not at GetComponentLocation.
	return GetComponentTransform().TransformPosition(CalcBounds(FTransform::Identity).Origin);
}

void UPrimitiveComponent::OnRegister()
{
	FScopedOverlapDispatch OverlapDispatch(GetWorld());
	// The base class places the component first, because the body is created from its world
	// transform.
	Super::OnRegister();
	RecreatePhysicsState();
}

void UPrimitiveComponent::OnUnregister()
{
	FScopedOverlapDispatch OverlapDispatch(GetWorld());
	// The body goes first, so UpdateOverlaps finds nothing current and ends the pairs that remain.
	DestroyPhysicsState();
	UpdateOverlaps();
	Super::OnUnregister();
}

void UPrimitiveComponent::BeginDestroy()
{
	// Only reached registered when the whole world is collected: nothing is told, the pairs just go.
	for (UPrimitiveComponent* Other : OverlappingComponents)
	{
		// Pairs are stored on both sides, so the partner has to drop its pointer before this
		// component goes away.
		Other->OverlappingComponents.RemoveSingle(this);
	}
	OverlappingComponents.Reset();
	const UWorld* World = GetWorld();
	// While the world is tearing down the scene is left alone and only the id is cleared.
	if (PhysicsBodyId != INDEX_NONE && World && World->GetPhysicsScene() && !World->IsTearingDown())
	{
		World->GetPhysicsScene()->RemoveBody(PhysicsBodyId);
	}
	PhysicsBodyId = INDEX_NONE;
	Super::BeginDestroy();
}

void UPrimitiveComponent::OnUpdateTransform(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport)
{
	Super::OnUpdateTransform(UpdateTransformFlags, Teleport);
	// Taken and cleared at once, before the early return, so that no later or nested transform
	// update uses the same list again.
	const TArray<FOverlapInfo>* SweepOverlaps = PendingSweepOverlaps;
	PendingSweepOverlaps = nullptr;
	if (PhysicsBodyId == INDEX_NONE)
	{
		return;
	}
	// A body that fills the space it filled (a capsule turning about its axis) meets what it met.
	const bool bBodyMoved = GetScene(*this)->UpdateBody(PhysicsBodyId, GetCollisionShape(), GetBodyLocation(), GetComponentQuat());
	// Inside a movement scope the body has moved already, but overlap results are only collected;
	// OnScopedMovementEnded passes them to UpdateOverlaps when the outermost scope closes.
	if (FScopedMovementUpdate* Scope = GetCurrentScopedMovement())
	{
		Scope->bOverlapsChanged = Scope->bOverlapsChanged || bBodyMoved || SweepOverlaps;
		if (SweepOverlaps)
		{
			Scope->PendingOverlaps.Append(*SweepOverlaps);
		}
		return;
	}
	// A sweep may pass through something it does not end in, so its list calls for an update of
	// its own.
	if (bBodyMoved || SweepOverlaps)
	{
		UpdateOverlaps(SweepOverlaps);
	}
}

void UPrimitiveComponent::OnScopedMovementEnded(const TArray<FOverlapInfo>& PendingOverlaps)
{
	UpdateOverlaps(&PendingOverlaps);
}

bool UPrimitiveComponent::OverlapComponent(const FVector& Pos, const FQuat& Rot, const FCollisionShape& CollisionShape) const
{
	const FPhysScene* Scene = PhysicsBodyId != INDEX_NONE ? GetScene(*this) : nullptr;
	return Scene && Scene->OverlapBody(PhysicsBodyId, CollisionShape, Pos, Rot);
}

void UPrimitiveComponent::InitSweepCollisionParams(FCollisionQueryParams& OutParams, FCollisionResponseParams& OutResponseParam) const
{
	(void)OutParams;
	// Only the responses are filled in; OutParams stays as the caller prepared it.
	OutResponseParam.CollisionResponse = CollisionResponses;
}

// Sweeps the shape along Delta, picks the hit that stops it, then moves by the free fraction of
// Delta. Overlaps met on the way reach OnUpdateTransform through PendingSweepOverlaps. The sweep
// uses the present rotation, and NewRotation is applied only in the final move. With a Delta of
// length 100 and a hit at Time 0.5, MoveTime is 0.5 - 0.1 / 100 = 0.499, a move of 49.9 units.
bool UPrimitiveComponent::MoveComponentImpl(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit,
	EMoveComponentFlags MoveFlags, ETeleportType Teleport)
{
	const UWorld* World = GetWorld();
	// The base class moves directly when there is no sweep, body or world, or when Delta is tiny;
	// a pure rotation goes this way too and is not swept.
	if (!bSweep || PhysicsBodyId == INDEX_NONE || !World || Delta.SizeSquared() <= MinMovementDistSq)
	{
		return Super::MoveComponentImpl(Delta, NewRotation, bSweep, OutHit, MoveFlags, Teleport);
	}
	const FVector TraceStart = GetBodyLocation();
	const FVector TraceEnd = TraceStart + Delta;
	// The query is the component's own: its object type as the channel, its responses to the others'
	// types, so a blocker must block both ways. Its own actor is not in the way.
	FCollisionQueryParams Params(NAME_None, false, GetOwner());
	Params.AddIgnoredComponent(this);
	FCollisionResponseParams ResponseParam;
	InitSweepCollisionParams(Params, ResponseParam);
	TArray<FHitResult> Hits;
	World->SweepMultiByChannel(Hits, TraceStart, TraceEnd, GetComponentQuat(), GetCollisionObjectType(), GetCollisionShape(), Params,
		ResponseParam);

	// The early exits in the loop below rely on hits arriving in order of increasing Time.
	int32 BlockingIndex = INDEX_NONE;
	double BlockingNormalDotDelta = UE_BIG_NUMBER;
	TArray<FOverlapInfo> PendingOverlaps;
	int32 FirstNonInitialOverlap = INDEX_NONE;
	for (int32 Index = 0; Index < Hits.Num(); ++Index)
	{
		const FHitResult& Hit = Hits[Index];
		if (Hit.bBlockingHit)
		{
			if (ShouldIgnoreHitResult(Hit, Delta, MoveFlags))
			{
				continue;
			}
			if (Hit.bStartPenetrating)
			{
				// Of several blockers it starts inside, the one most against the move holds it.
				const double NormalDotDelta = Hit.ImpactNormal | Delta;
				// The comparison starts from a huge value, so the first such blocker is taken;
				// after that a dot product of -80 replaces one of -20.
				if (NormalDotDelta < BlockingNormalDotDelta)
				{
					BlockingNormalDotDelta = NormalDotDelta;
					BlockingIndex = Index;
				}
			}
			else if (BlockingIndex == INDEX_NONE)
			{
				// The first blocker ahead ends the search, as later hits lie beyond it. A blocker
				// the shape starts inside was chosen earlier and is not replaced.
				BlockingIndex = Index;
				break;
			}
		}
		else if (bGenerateOverlapEvents && Hit.Component && ShouldOverlap(*this, *Hit.Component))
		{
			// Only a blocker the shape starts inside can be set here, the other kind having ended
			// the loop. Overlaps met later than it are not reached; those at the same Time are
			// kept.
			if (BlockingIndex != INDEX_NONE && Hit.Time > Hits[BlockingIndex].Time)
			{
				break;
			}
			if (FirstNonInitialOverlap == INDEX_NONE && Hit.Time > 0.f)
			{
				// Marks where the overlaps present at the start end, so that those ahead can be
				// cut off if the move shrinks to nothing.
				FirstNonInitialOverlap = PendingOverlaps.Num();
			}
			PendingOverlaps.Add(FOverlapInfo(Hit));
		}
	}

	FHitResult BlockingHit(TraceStart, TraceEnd);
	double MoveTime = 1.0;
	if (BlockingIndex != INDEX_NONE)
	{
		BlockingHit = Hits[BlockingIndex];
		const double DeltaSize = Delta.Size();
		// The pull-back is a length, so dividing by DeltaSize makes it a fraction of the move. Max
		// keeps a very near hit from pushing the shape backwards: with DeltaSize 10 and Time 0.005
		// the difference is -0.005 and becomes 0.
		MoveTime = FMath::Max(0.0, static_cast<double>(BlockingHit.Time) - SweepPullBackDistance / DeltaSize);
		if ((Delta * MoveTime).SizeSquared() <= MinMovementDistSq)
		{
			MoveTime = 0.0;
			// Not going as far as it swept: what lies ahead is not reached.
			if (FirstNonInitialOverlap != INDEX_NONE)
			{
				PendingOverlaps.SetNum(FirstNonInitialOverlap);
			}
		}
		// Time, Distance and Location are rewritten to the pulled-back stop, so the caller sees
		// the move as made; the other fields remain those of the sweep.
		BlockingHit.Time = static_cast<float>(MoveTime);
		BlockingHit.Distance = static_cast<float>(DeltaSize * MoveTime);
		BlockingHit.Location = TraceStart + Delta * MoveTime;
	}

	const FTransform Before = GetComponentTransform();
	{
		FScopedOverlapDispatch OverlapDispatch(World);
		// Lent to OnUpdateTransform during the base move. The base class skips that call when
		// nothing changes, so the pointer is cleared again afterwards and cannot outlive the local
		// array.
		PendingSweepOverlaps = &PendingOverlaps;
		// The path has been swept, so the base class moves without a sweep; it gets no OutHit,
		// since its unblocked result is not the one to report.
		Super::MoveComponentImpl(Delta * MoveTime, NewRotation, false, nullptr, MoveFlags, Teleport);
		PendingSweepOverlaps = nullptr;
	}
	if (OutHit)
	{
		*OutHit = BlockingHit;
	}
	const FTransform After = GetComponentTransform();
	const FQuat RotationBefore = Before.GetRotation();
	const FQuat RotationAfter = After.GetRotation();
	// Exact comparison of location and rotation: a blocked move that still turned the component
	// returns true.
	return !(After.GetLocation() == Before.GetLocation()) || RotationAfter.X != RotationBefore.X || RotationAfter.Y != RotationBefore.Y ||
		RotationAfter.Z != RotationBefore.Z || RotationAfter.W != RotationBefore.W;
}

// Brings the body in line with changed geometry by creating, removing or resizing it. With
// bUpdateOverlaps false the pairs stay as they were until a later update, unless the body is
// removed.
void UPrimitiveComponent::UpdateBodySetup(bool bUpdateOverlaps)
{
	if (!IsRegistered())
	{
		return;
	}
	FScopedOverlapDispatch OverlapDispatch(GetWorld());
	const FCollisionShape Shape = GetCollisionShape();
	if (PhysicsBodyId == INDEX_NONE)
	{
		CreatePhysicsState();
	}
	else if (Shape.IsLine())
	{
		// What lost its geometry (a mesh without its asset) leaves the scene, and its overlaps with it.
		DestroyPhysicsState();
		bUpdateOverlaps = true;
	}
	else
	{
		GetScene(*this)->UpdateBody(PhysicsBodyId, Shape, GetBodyLocation(), GetComponentQuat());
	}
	if (bUpdateOverlaps)
	{
		UpdateOverlaps();
	}
}

void UPrimitiveComponent::RecreatePhysicsState()
{
	if (!IsRegistered())
	{
		return;
	}
	FScopedOverlapDispatch OverlapDispatch(GetWorld());
	// A body that is still wanted is kept as it is, not rebuilt; a component being destroyed wants
	// none. Overlaps are refreshed in either case.
	const bool bWantsBody = IsQueryCollisionEnabled() && !IsBeingDestroyed();
	if (bWantsBody && PhysicsBodyId == INDEX_NONE)
	{
		CreatePhysicsState();
	}
	else if (!bWantsBody && PhysicsBodyId != INDEX_NONE)
	{
		DestroyPhysicsState();
	}
	UpdateOverlaps();
}

void UPrimitiveComponent::CreatePhysicsState()
{
	FPhysScene* Scene = GetScene(*this);
	// An id already held stops a second AddBody, which would leave the first body in the scene
	// with nobody to remove it.
	if (!Scene || PhysicsBodyId != INDEX_NONE || !IsQueryCollisionEnabled())
	{
		return;
	}
	PhysicsBodyId = Scene->AddBody(GetCollisionShape(), GetBodyLocation(), GetComponentQuat(), this);
}

void UPrimitiveComponent::DestroyPhysicsState()
{
	if (PhysicsBodyId == INDEX_NONE)
	{
		return;
	}
	if (FPhysScene* Scene = GetScene(*this))
	{
		Scene->RemoveBody(PhysicsBodyId);
	}
	// Cleared even when there is no scene, so INDEX_NONE keeps meaning that no body exists.
	PhysicsBodyId = INDEX_NONE;
}

// Begins the pairs met during a sweep, asks the scene what the body touches now, then ends stale
// pairs before beginning new ones. Something passed through in a sweep therefore gets a begin and
// an end in the same call. Without a body, or with overlap events off, the current set is empty
// and existing pairs end.
void UPrimitiveComponent::UpdateOverlaps(const TArray<FOverlapInfo>* NewPendingOverlaps)
{
	if (PhysicsBodyId == INDEX_NONE && OverlappingComponents.Num() == 0)
	{
		return;
	}
	FScopedOverlapDispatch OverlapDispatch(GetWorld());
	if (NewPendingOverlaps && PhysicsBodyId != INDEX_NONE && bGenerateOverlapEvents)
	{
		for (const FOverlapInfo& Pending : *NewPendingOverlaps)
		{
			UPrimitiveComponent* Other = Pending.GetComponent();
			// A list gathered over several moves can name a component twice, and settings may have
			// changed since the sweep, so both are checked again.
			if (Other && !OverlappingComponents.Contains(Other) && ShouldOverlap(*this, *Other))
			{
				BeginComponentOverlap(Pending);
			}
		}
	}
	TArray<UPrimitiveComponent*> Current;
	if (PhysicsBodyId != INDEX_NONE && bGenerateOverlapEvents)
	{
		TArray<void*> Bodies;
		GetScene(*this)->GetOverlappingBodies(PhysicsBodyId, FOverlapPairFilter(*this), Bodies);
		for (void* Body : Bodies)
		{
			Current.Add(static_cast<UPrimitiveComponent*>(Body));
		}
		// The scene's order follows its tree; events follow the order components were made in.
		Current.Sort([](const UPrimitiveComponent& A, const UPrimitiveComponent& B) { return A.GetCreationOrder() < B.GetCreationOrder(); });
	}
	// Iterates over a copy, because EndComponentOverlap removes entries from
	// OverlappingComponents.
	for (UPrimitiveComponent* Other : TArray<UPrimitiveComponent*>(OverlappingComponents))
	{
		if (!Current.Contains(Other))
		{
			EndComponentOverlap(Other);
		}
	}
	for (UPrimitiveComponent* Other : Current)
	{
		if (!OverlappingComponents.Contains(Other))
		{
			BeginComponentOverlap(FOverlapInfo(Other));
		}
	}
}

// Records the pair on both sides before queuing events, so the two lists agree. The caller must
// have checked that the pair is new, since Add would store it twice.
void UPrimitiveComponent::BeginComponentOverlap(const FOverlapInfo& OtherOverlap)
{
	UPrimitiveComponent* OtherComp = OtherOverlap.GetComponent();
	OverlappingComponents.Add(OtherComp);
	OtherComp->OverlappingComponents.Add(this);
	// This temporary scope ends with the expression; the one UpdateOverlaps holds stays open while
	// events are queued. Without a queue the pair is still recorded, but no event is sent.
	if (FOverlapEventQueue* Queue = FScopedOverlapDispatch(GetWorld()).GetQueue())
	{
		if (OtherOverlap.bFromSweep)
		{
			// The other side hears of the same sweep, seen from its side: this component is the one that moved.
			Queue->EnqueueBegin(this, OtherComp, true, OtherOverlap.OverlapInfo);
			Queue->EnqueueBegin(OtherComp, this, true, FHitResult::GetReversedHit(OtherOverlap.OverlapInfo));
		}
		else
		{
			Queue->EnqueueBegin(this, OtherComp);
			Queue->EnqueueBegin(OtherComp, this);
		}
	}
}

void UPrimitiveComponent::EndComponentOverlap(UPrimitiveComponent* OtherComp)
{
	OverlappingComponents.RemoveSingle(OtherComp);
	OtherComp->OverlappingComponents.RemoveSingle(this);
	if (FOverlapEventQueue* Queue = FScopedOverlapDispatch(GetWorld()).GetQueue())
	{
		Queue->EnqueueEnd(this, OtherComp);
		Queue->EnqueueEnd(OtherComp, this);
	}
}

bool UPrimitiveComponent::IsOverlappingComponent(const UPrimitiveComponent* OtherComp) const
{
	return OtherComp && OverlappingComponents.Contains(const_cast<UPrimitiveComponent*>(OtherComp));
}

bool UPrimitiveComponent::IsOverlappingActor(const AActor* Other) const
{
	return Other && OverlappingComponents.ContainsByPredicate([Other](const UPrimitiveComponent* Comp) { return Comp->GetOwner() == Other; });
}

void UPrimitiveComponent::GetOverlappingComponents(TArray<UPrimitiveComponent*>& OutOverlappingComponents) const
{
	OutOverlappingComponents = OverlappingComponents;
}

// Lists an actor once even if several of its components overlap, skips components without an
// owner, and accepts each class when no filter is set.
void UPrimitiveComponent::GetOverlappingActors(TArray<AActor*>& OverlappingActors, TSubclassOf<AActor> ClassFilter) const
{
	OverlappingActors.Reset();
	for (const UPrimitiveComponent* Other : OverlappingComponents)
	{
		AActor* OtherActor = Other->GetOwner();
		if (OtherActor && (!ClassFilter || OtherActor->IsA(ClassFilter)))
		{
			OverlappingActors.AddUnique(OtherActor);
		}
	}
}
