/*
 * Looks for pawns at intervals and broadcasts each one the sensor sees. A one-shot timer runs a
 * look and is then set again. A look gathers pawns whose bodies touch the sight sphere, narrows
 * them by distance, view cone and line of sight, records the changes and broadcasts OnSeePawn. A
 * pawn that stays in view is broadcast at every look, while the event log gets only its coming and
 * going. The sensor is the owner, or the owner's pawn when a controller owns the component.
 */
#include "Perception/PawnSensingComponent.h"
#include "AIEventRecord.h"
#include "CollisionQueryParams.h"
#include "CollisionShape.h"
#include "Components/PrimitiveComponent.h"
#include "Engine/OverlapResult.h"
#include "Engine/World.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "Templates/Tuple.h"
#include "TimerManager.h"

UPawnSensingComponent::UPawnSensingComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Sensing runs on a timer, not each frame.
	PrimaryComponentTick.bCanEverTick = false;
	SetPeripheralVisionAngle(PeripheralVisionAngle);
}

// The cosine is kept beside the angle so that CouldSeePawn can compare it with a dot product. The
// angle is measured from the facing direction to one side: 60 degrees gives 0.5 and a cone 120
// degrees wide.
void UPawnSensingComponent::SetPeripheralVisionAngle(const float NewPeripheralVisionAngle)
{
	PeripheralVisionAngle = NewPeripheralVisionAngle;
	PeripheralVisionCosine = FMath::Cos(FMath::DegreesToRadians(PeripheralVisionAngle));
}

void UPawnSensingComponent::BeginPlay()
{
	Super::BeginPlay();
	// Content may have set the angle without the setter.
	SetPeripheralVisionAngle(PeripheralVisionAngle);
	if (bEnableSensingUpdates)
	{
		// Cleared first because SetSensingUpdatesEnabled returns early when the flag already has
		// the wanted value, and the timer would then never start.
		bEnableSensingUpdates = false;
		SetSensingUpdatesEnabled(true);
	}
}

void UPawnSensingComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	SetTimer(0.f);
	// The pawns are forgotten without a record that they were lost from sight.
	PawnsInSight.Empty();
	Super::EndPlay(EndPlayReason);
}

void UPawnSensingComponent::SetSensingUpdatesEnabled(const bool bEnabled)
{
	if (bEnableSensingUpdates == bEnabled)
	{
		return;
	}
	bEnableSensingUpdates = bEnabled;
	// The first wait is a random part of the interval: 0.5 seconds with a draw of 0.4 gives about
	// 0.2. The small constant keeps a draw of zero from clearing the timer instead of setting it.
	if (bEnabled && SensingInterval > 0.f)
	{
		// Staggered, so that sensors made together do not all look in the same frame.
		SetTimer(SensingInterval * FMath::SRand() + UE_KINDA_SMALL_NUMBER);
	}
	else
	{
		SetTimer(0.f);
	}
}

void UPawnSensingComponent::SetSensingInterval(const float NewSensingInterval)
{
	if (SensingInterval == NewSensingInterval)
	{
		return;
	}
	SensingInterval = NewSensingInterval;
	if (bEnableSensingUpdates)
	{
		// The wait starts over at the full new interval, without the random part used on enabling.
		SetTimer(SensingInterval > 0.f ? SensingInterval : 0.f);
	}
}

void UPawnSensingComponent::SetTimer(float TimeInterval)
{
	const AActor* Owner = GetOwner();
	UWorld* World = GetWorld();
	if (!Owner || !World)
	{
		return;
	}
	if (TimeInterval > 0.f)
	{
		// The timer fires once; OnTimer sets it again after each look. A time of zero or less
		// clears it.
		World->GetTimerManager().SetTimer(TimerHandle_OnTimer, this, &UPawnSensingComponent::OnTimer, TimeInterval, false);
	}
	else
	{
		World->GetTimerManager().ClearTimer(TimerHandle_OnTimer);
	}
}

void UPawnSensingComponent::OnTimer()
{
	const AActor* Owner = GetOwner();
	if (!IsValid(Owner) || !Owner->GetWorld())
	{
		return;
	}
	// With bSeePawns off the look is skipped but the timer keeps running, so the flag can be
	// turned back on at any time.
	if (bSeePawns)
	{
		UpdateAISensing();
	}
	// Read after the look, because a handler may have turned sensing off or changed the interval.
	if (bEnableSensingUpdates && SensingInterval > 0.f)
	{
		SetTimer(SensingInterval);
	}
}

void UPawnSensingComponent::UpdateAISensing()
{
	const AActor* Sensor = GetSensorActor();
	const UWorld* World = GetWorld();
	if (!Sensor || !World)
	{
		return;
	}
	// The candidates are the pawn bodies within sight of the eyes, as the collision scene finds them.
	FCollisionResponseParams ResponseParams(ECR_Ignore);
	ResponseParams.CollisionResponse.SetResponse(ECC_Pawn, ECR_Overlap);
	static const FName NAME_PawnSensing(TEXT("PawnSensing"));
	// The sensor is ignored, so that it does not find its own body.
	FCollisionQueryParams QueryParams(NAME_PawnSensing, false, Sensor);
	const FVector SensorLocation = GetSensorLocation();
	const FCollisionShape Sight = FCollisionShape::MakeSphere(SightRadius);
	TArray<APawn*> Candidates;
	if (bOnlySensePlayers)
	{
		// Only players count: their pawns' bodies are tested alone, so that a look costs what the players
		// are, not what stands about. The order is the query's, by the bodies' creation.
		TArray<TPair<uint64, APawn*>> Found;
		for (FConstPlayerControllerIterator Iterator = World->GetPlayerControllerIterator(); Iterator; ++Iterator)
		{
			const APlayerController* Controller = Iterator->Get();
			APawn* Pawn = Controller ? Controller->GetPawn() : nullptr;
			if (!Pawn || !IsValid(Pawn) || Pawn->IsActorBeingDestroyed() || !Pawn->IsPlayerControlled())
			{
				continue;
			}
			bool bFound = false;
			uint64 FirstOrder = 0;
			for (const UActorComponent* Owned : Pawn->GetComponents())
			{
				const UPrimitiveComponent* Component = Cast<UPrimitiveComponent>(Owned);
				if (!Component || !Component->HasValidPhysicsState() || QueryParams.IsIgnored(*Component))
				{
					continue;
				}
				// The weaker of the two responses decides. The component must answer the pawn
				// channel with at least an overlap, and its own object type must be the pawn
				// channel, since all others are set to ignore.
				const ECollisionResponse Response = FMath::Min(Component->GetCollisionResponseToChannel(ECC_Pawn),
					ResponseParams.CollisionResponse.GetResponse(Component->GetCollisionObjectType()));
				// The order is compared before the overlap test, so a body that could not lower
				// the pawn's first order is not tested.
				if (Response >= ECR_Overlap && (!bFound || Component->GetCreationOrder() < FirstOrder)
					&& Component->OverlapComponent(SensorLocation, FQuat::Identity, Sight))
				{
					bFound = true;
					FirstOrder = Component->GetCreationOrder();
				}
			}
			if (bFound)
			{
				Found.Add(TPair<uint64, APawn*>(FirstOrder, Pawn));
			}
		}
		Found.Sort([](const TPair<uint64, APawn*>& A, const TPair<uint64, APawn*>& B) { return A.Key < B.Key; });
		for (const TPair<uint64, APawn*>& Entry : Found)
		{
			Candidates.AddUnique(Entry.Value);
		}
	}
	else
	{
		TArray<FOverlapResult> Overlaps;
		World->OverlapMultiByChannel(Overlaps, SensorLocation, FQuat::Identity, ECC_Pawn, Sight, QueryParams, ResponseParams);
		for (const FOverlapResult& Overlap : Overlaps)
		{
			if (APawn* Pawn = Cast<APawn>(Overlap.GetActor()); Pawn && IsValid(Pawn) && !Pawn->IsActorBeingDestroyed())
			{
				// A pawn with several bodies in the sphere appears once per body in the overlaps
				// but must be broadcast only once.
				Candidates.AddUnique(Pawn);
			}
		}
	}
	TArray<APawn*> Seen;
	for (APawn* Pawn : Candidates)
	{
		// The line of sight is tested last, so only pawns within range and inside the cone need
		// it.
		if (ShouldCheckVisibilityOf(Pawn) && CouldSeePawn(Pawn) && HasLineOfSightTo(Pawn))
		{
			Seen.Add(Pawn);
		}
	}
	// The changes are recorded before anyone hears of the sight, so that what a handler does follows them.
	RecordSight(Seen);
	for (APawn* Pawn : Seen)
	{
		// A handler may have destroyed a later pawn, or the sensor itself.
		if (!IsValid(Pawn) || Pawn->IsActorBeingDestroyed() || !IsValid(this))
		{
			continue;
		}
		OnSeePawn.Broadcast(Pawn);
	}
}

// PawnsInSight serves the records alone. It is emptied while nothing is recorded, so when
// recording starts, pawns already in view are recorded as newly seen.
void UPawnSensingComponent::RecordSight(const TArray<APawn*>& SeenNow)
{
	const AActor* Sensor = GetSensorActor();
	if (!FAIEventRecord::IsRecording(Sensor))
	{
		PawnsInSight.Empty();
		return;
	}
	// Runs backwards so that removing an entry does not shift those still to be visited.
	for (int32 Index = PawnsInSight.Num() - 1; Index >= 0; --Index)
	{
		if (!SeenNow.Contains(PawnsInSight[Index].Pawn.Get()))
		{
			// The stored name is used because the pawn may be destroyed by now; its weak pointer
			// then gives null, which is not among the seen pawns.
			FAIEventRecord::Record(*Sensor, FString::Printf(TEXT("Lose sight of %s"), *PawnsInSight[Index].Name));
			PawnsInSight.RemoveAt(Index);
		}
	}
	for (APawn* Pawn : SeenNow)
	{
		if (!PawnsInSight.ContainsByPredicate([Pawn](const FPawnInSight& InSight) { return InSight.Pawn.Get() == Pawn; }))
		{
			FAIEventRecord::Record(*Sensor, FString::Printf(TEXT("See %s"), *Pawn->GetName()));
			PawnsInSight.Add({Pawn, Pawn->GetName()});
		}
	}
}

bool UPawnSensingComponent::ShouldCheckVisibilityOf(const APawn* Pawn) const
{
	return bSeePawns && (!bOnlySensePlayers || Pawn->IsPlayerControlled());
}

bool UPawnSensingComponent::CouldSeePawn(const APawn* Other, bool bMaySkipChecks) const
{
	(void)bMaySkipChecks;
	if (!Other || !GetSensorActor())
	{
		return false;
	}
	const FVector SelfToOther = Other->GetActorLocation() - GetSensorLocation();
	// Measured to the pawn's location, so a pawn whose body only touches the sight sphere from
	// outside is dropped here.
	if (SelfToOther.SizeSquared() > FMath::Square(static_cast<double>(SightRadius)))
	{
		return false;
	}
	const FVector FacingDirection = GetSensorRotation().Vector();
	// With a cosine of 0.5, a pawn 45 degrees off the facing direction gives 0.71 and is seen,
	// while one 75 degrees off gives 0.26 and is not. A pawn exactly at the eyes gives 0.
	return (SelfToOther.GetSafeNormal() | FacingDirection) >= PeripheralVisionCosine;
}

// The test is made by the controller, so a pawn without one sees nothing.
bool UPawnSensingComponent::HasLineOfSightTo(const AActor* Other) const
{
	const AController* SensorController = GetSensorController();
	return SensorController && SensorController->LineOfSightTo(Other, FVector::ZeroVector, true);
}

AActor* UPawnSensingComponent::GetSensorActor() const
{
	AActor* Owner = GetOwner();
	if (const AController* Controller = Cast<AController>(Owner))
	{
		// Null while the controller has no pawn; UpdateAISensing then skips the look, but the
		// timer goes on.
		return Controller->GetPawn();
	}
	return Owner && !Owner->IsActorBeingDestroyed() ? Owner : nullptr;
}

AController* UPawnSensingComponent::GetSensorController() const
{
	AActor* Owner = GetOwner();
	if (AController* Controller = Cast<AController>(Owner))
	{
		return Controller;
	}
	const APawn* Pawn = Cast<APawn>(Owner);
	return Pawn ? Pawn->GetController() : nullptr;
}

FVector UPawnSensingComponent::GetSensorLocation() const
{
	FVector Location = FVector::ZeroVector;
	if (const AActor* Sensor = GetSensorActor())
	{
		FRotator ViewRotation;
		Sensor->GetActorEyesViewPoint(Location, ViewRotation);
	}
	return Location;
}

FRotator UPawnSensingComponent::GetSensorRotation() const
{
	const AActor* Sensor = GetSensorActor();
	// The cone follows the actor's rotation and not the eyes' view rotation, although the location
	// is that of the eyes.
	return Sensor ? Sensor->GetActorRotation() : FRotator::ZeroRotator;
}
