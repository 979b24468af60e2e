#pragma once

#include "CoreMinimal.h"
#include "AI/NavigationSystemBase.h"
#include "AI/Navigation/NavigationTypes.h"
#include "NavigationData.h"
#include "NavigationSystem.generated.h"

class AActor;
class ANavMeshBoundsVolume;
class UNavigationPath;
class UWorld;

// A world's navigation: when play begins it builds its navigation mesh from the level's blocking geometry
// inside the level's navigation bounds volumes, for the largest character present, and answers path and
// point queries on it. A world without bounds volumes has no mesh, and every query fails.
UCLASS(config = Engine)
class NAVIGATIONSYSTEM_API UNavigationSystemV1 : public UNavigationSystemBase
{
	GENERATED_BODY()

public:
	UNavigationSystemV1() = default;

	template <class T>
	static T* GetCurrent(const UWorld* World)
	{
		return FNavigationSystem::GetCurrent<T>(World);
	}
	template <class T>
	static T* GetCurrent(const UObject* WorldContextObject)
	{
		return FNavigationSystem::GetCurrent<T>(WorldContextObject);
	}
	static UNavigationSystemV1* GetNavigationSystem(UObject* WorldContextObject);

	void InitializeForWorld(UWorld& World, FNavigationSystemRunMode Mode) override;
	// Builds the navigation again from what the world holds now (a mesh once there are bounds, none after
	// the last has gone).
	void Build();

	// The world's navigation mesh; null when it has no navigation bounds.
	ANavigationData* GetDefaultNavDataInstance() const { return MainNavData; }
	ANavigationData* GetNavDataForProps(const FNavAgentProperties& AgentProperties) const;
	// The navigation bounds volumes the last build used.
	const TArray<ANavMeshBoundsVolume*>& GetNavigationBounds() const { return NavigationBounds; }

	FPathFindingResult FindPathSync(FPathFindingQuery Query, EPathFindingMode::Type Mode = EPathFindingMode::Regular);
	FPathFindingResult FindPathSync(const FNavAgentProperties& AgentProperties, FPathFindingQuery Query,
		EPathFindingMode::Type Mode = EPathFindingMode::Regular);

	// The nearest point on the navigation within the extent (the data's default query extent when
	// INVALID_NAVEXTENT) about the point; false when there is none.
	bool ProjectPointToNavigation(const FVector& Point, FNavLocation& OutLocation, const FVector& Extent = INVALID_NAVEXTENT,
		const ANavigationData* NavData = nullptr) const;
	// A point on the navigation reachable from the origin's, about Radius from it at most.
	bool GetRandomReachablePointInRadius(const FVector& Origin, float Radius, FNavLocation& OutResult,
		ANavigationData* NavData = nullptr) const;

	// A path from the start to the end for the context's agent (a pawn's capsule), partial when the end
	// cannot be reached; null when the world has no navigation system.
	static UNavigationPath* FindPathToLocationSynchronously(UObject* WorldContextObject, const FVector& PathStart, const FVector& PathEnd,
		AActor* PathfindingContext = nullptr);
	static UNavigationPath* FindPathToActorSynchronously(UObject* WorldContextObject, const FVector& PathStart, AActor* GoalActor,
		float TetherDistance = 50.f, AActor* PathfindingContext = nullptr);

private:
	ANavigationData* GetNavData(const ANavigationData* NavData) const;

	UPROPERTY(Transient)
	ANavigationData* MainNavData = nullptr;

	UPROPERTY(Transient)
	TArray<ANavMeshBoundsVolume*> NavigationBounds;

	TWeakObjectPtr<UWorld> OwnerWorld;
};
