/*
 * Keeps one navigation mesh for a world and passes path and point queries on to it. Build collects
 * the bounds volumes, spawns or reuses the mesh actor, fits its agent to the characters and has it
 * rebuild; without bounds the mesh is destroyed. Queries use the navigation data they are given
 * and otherwise MainNavData. The static functions find the system through a context object and
 * wrap what they find in a UNavigationPath.
 */
#include "NavigationSystem.h"
#include "Components/CapsuleComponent.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/GameModeBase.h"
#include "NavMesh/NavMeshBoundsVolume.h"
#include "NavMesh/RecastNavMesh.h"
#include "NavigationPath.h"

namespace
{
	// The mesh serves the largest character (the widest, the tallest, the one that steps and climbs
	// least), so that its paths fit every one: those of the world and the game mode's default pawn.
	void FitAgentToCharacters(const UWorld& World, ARecastNavMesh& NavMesh)
	{
		TArray<const ACharacter*> Characters;
		for (const AActor* Actor : World.GetActors())
		{
			if (const ACharacter* Character = Cast<ACharacter>(Actor))
			{
				Characters.Add(Character);
			}
		}
		if (const AGameModeBase* GameMode = World.GetAuthGameMode())
		{
			if (UClass* PawnClass = GameMode->DefaultPawnClass.Get(); PawnClass && PawnClass->IsChildOf(ACharacter::StaticClass()))
			{
				// The default pawn may not be spawned yet, so its size is read from the default
				// object of its class.
				Characters.Add(Cast<ACharacter>(PawnClass->GetDefaultObject()));
			}
		}
		const ARecastNavMesh* Defaults = ARecastNavMesh::StaticClass()->GetDefaultObject<ARecastNavMesh>();
		if (Characters.Num() == 0)
		{
			NavMesh.AgentRadius = Defaults->AgentRadius;
			NavMesh.AgentHeight = Defaults->AgentHeight;
			NavMesh.AgentMaxStepHeight = Defaults->AgentMaxStepHeight;
			NavMesh.AgentMaxSlope = Defaults->AgentMaxSlope;
			return;
		}
		// Zero lets the first capsule set the size. Each figure is taken on its own: capsules of
		// radius 34 and half height 88, and of radius 50 and half height 60, give a radius of 50
		// and a height of 176.
		NavMesh.AgentRadius = 0.f;
		NavMesh.AgentHeight = 0.f;
		NavMesh.AgentMaxStepHeight = Defaults->AgentMaxStepHeight;
		NavMesh.AgentMaxSlope = Defaults->AgentMaxSlope;
		bool bFirstMovement = true;
		for (const ACharacter* Character : Characters)
		{
			if (const UCapsuleComponent* Capsule = Character ? Character->GetCapsuleComponent() : nullptr)
			{
				NavMesh.AgentRadius = FMath::Max(NavMesh.AgentRadius, Capsule->GetScaledCapsuleRadius());
				NavMesh.AgentHeight = FMath::Max(NavMesh.AgentHeight, Capsule->GetScaledCapsuleHalfHeight() * 2.f);
			}
			if (const UCharacterMovementComponent* Movement = Character ? Character->GetCharacterMovement() : nullptr)
			{
				// The first movement component replaces the default and later ones can just lower
				// it. With a default of 35 and characters that step 45 and 60 the result is 45; a
				// plain minimum would keep 35.
				NavMesh.AgentMaxStepHeight = bFirstMovement ? Movement->MaxStepHeight : FMath::Min(NavMesh.AgentMaxStepHeight, Movement->MaxStepHeight);
				NavMesh.AgentMaxSlope = bFirstMovement ? Movement->GetWalkableFloorAngle() : FMath::Min(NavMesh.AgentMaxSlope, Movement->GetWalkableFloorAngle());
				bFirstMovement = false;
			}
		}
		// No capsule gave a usable size. Radius and height fall back together, while the step and
		// slope limits stay as the characters set them.
		if (NavMesh.AgentRadius <= 0.f || NavMesh.AgentHeight <= 0.f)
		{
			NavMesh.AgentRadius = Defaults->AgentRadius;
			NavMesh.AgentHeight = Defaults->AgentHeight;
		}
	}
}

UNavigationSystemV1* UNavigationSystemV1::GetNavigationSystem(UObject* WorldContextObject)
{
	return GetCurrent<UNavigationSystemV1>(static_cast<const UObject*>(WorldContextObject));
}

void UNavigationSystemV1::InitializeForWorld(UWorld& World, FNavigationSystemRunMode Mode)
{
	Super::InitializeForWorld(World, Mode);
	// Build returns at once without OwnerWorld, so it is set first.
	OwnerWorld = &World;
	Build();
}

void UNavigationSystemV1::Build()
{
	UWorld* World = OwnerWorld.Get();
	if (!World)
	{
		return;
	}
	// Gathered afresh before RebuildAll, which asks this system for its bounds and builds nothing
	// when there are none.
	NavigationBounds.Reset();
	for (AActor* Actor : World->GetActors())
	{
		if (ANavMeshBoundsVolume* Volume = Cast<ANavMeshBoundsVolume>(Actor); Volume && ::IsValid(Volume))
		{
			NavigationBounds.Add(Volume);
		}
	}
	if (NavigationBounds.Num() == 0)
	{
		// An old mesh left in place would go on answering queries for an area that no volume
		// covers any more.
		if (MainNavData)
		{
			MainNavData->Destroy();
			MainNavData = nullptr;
		}
		return;
	}
	// A mesh actor from an earlier Build is used again, so pointers to it stay good and its
	// content is what changes.
	ARecastNavMesh* NavMesh = Cast<ARecastNavMesh>(MainNavData);
	if (!NavMesh)
	{
		FActorSpawnParameters Params;
		Params.Name = FName(TEXT("RecastNavMesh-Default"));
		NavMesh = World->SpawnActor<ARecastNavMesh>(Params);
		MainNavData = NavMesh;
	}
	if (NavMesh)
	{
		// The agent comes first: RebuildAll copies these fields into its build settings.
		FitAgentToCharacters(*World, *NavMesh);
		NavMesh->RebuildAll();
	}
}

ANavigationData* UNavigationSystemV1::GetNavDataForProps(const FNavAgentProperties& AgentProperties) const
{
	(void)AgentProperties;
	return MainNavData;
}

ANavigationData* UNavigationSystemV1::GetNavData(const ANavigationData* NavData) const
{
	return NavData ? const_cast<ANavigationData*>(NavData) : MainNavData;
}

FPathFindingResult UNavigationSystemV1::FindPathSync(FPathFindingQuery Query, EPathFindingMode::Type Mode)
{
	return FindPathSync(Query.NavAgentProperties, Query, Mode);
}

FPathFindingResult UNavigationSystemV1::FindPathSync(const FNavAgentProperties& AgentProperties, FPathFindingQuery Query, EPathFindingMode::Type Mode)
{
	(void)Mode;
	// Data named by the query wins; the agent's properties matter when the query names none or its
	// data is gone.
	const ANavigationData* NavData = Query.NavData.Get();
	if (!NavData)
	{
		NavData = GetNavDataForProps(AgentProperties);
	}
	// Error here means that there is no navigation data to ask; the data itself reports Fail when
	// it finds no path.
	return NavData ? NavData->FindPath(AgentProperties, Query) : FPathFindingResult(ENavigationQueryResult::Error);
}

bool UNavigationSystemV1::ProjectPointToNavigation(const FVector& Point, FNavLocation& OutLocation, const FVector& Extent,
	const ANavigationData* NavData) const
{
	const ANavigationData* Target = GetNavData(NavData);
	return Target && Target->ProjectPoint(Point, OutLocation, Extent);
}

bool UNavigationSystemV1::GetRandomReachablePointInRadius(const FVector& Origin, float Radius, FNavLocation& OutResult, ANavigationData* NavData) const
{
	const ANavigationData* Target = GetNavData(NavData);
	return Target && Target->GetRandomReachablePointInRadius(Origin, Radius, OutResult);
}

UNavigationPath* UNavigationSystemV1::FindPathToLocationSynchronously(UObject* WorldContextObject, const FVector& PathStart, const FVector& PathEnd,
	AActor* PathfindingContext)
{
	UNavigationSystemV1* NavSys = GetNavigationSystem(WorldContextObject);
	if (!NavSys)
	{
		return nullptr;
	}
	// Made before the search, so the caller gets an object even when there is no path and tells by
	// its IsValid. Null means that there is no navigation system.
	UNavigationPath* Result = NewObject<UNavigationPath>(NavSys);
	if (ANavigationData* NavData = NavSys->GetDefaultNavDataInstance())
	{
		// The context becomes the query's owner, and a path from ARecastNavMesh takes it on as its
		// querier.
		const FPathFindingQuery Query(PathfindingContext, *NavData, PathStart, PathEnd);
		const FPathFindingResult Found = NavSys->FindPathSync(Query);
		if (Found.IsSuccessful())
		{
			Result->SetPath(Found.Path);
		}
	}
	return Result;
}

UNavigationPath* UNavigationSystemV1::FindPathToActorSynchronously(UObject* WorldContextObject, const FVector& PathStart, AActor* GoalActor,
	float TetherDistance, AActor* PathfindingContext)
{
	(void)TetherDistance;
	// The goal's location is read once, so the path does not follow an actor that moves later.
	return GoalActor ? FindPathToLocationSynchronously(WorldContextObject, PathStart, GoalActor->GetActorLocation(), PathfindingContext) : nullptr;
}
