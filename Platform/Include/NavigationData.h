#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "AI/Navigation/NavigationTypes.h"
#include "NavigationSystemTypes.h"
#include "Templates/SharedPointer.h"
#include "NavigationData.generated.h"

class ANavigationData;

// A path found on a navigation data: its points from the start to the end (the reachable point nearest the
// goal when partial), straight between them.
class NAVIGATIONSYSTEM_API FNavigationPath
{
public:
	FNavigationPath() = default;
	FNavigationPath(const TArray<FVector>& Points, AActor* InBase = nullptr);
	virtual ~FNavigationPath() = default;

	TArray<FNavPathPoint>& GetPathPoints() { return PathPoints; }
	const TArray<FNavPathPoint>& GetPathPoints() const { return PathPoints; }
	const FNavPathPoint& GetPathPoint(int32 Index) const { return PathPoints[Index]; }
	FVector GetPathPointLocation(int32 Index) const { return PathPoints.IsValidIndex(Index) ? PathPoints[Index].Location : FVector::ZeroVector; }
	FVector GetStartLocation() const { return PathPoints.Num() > 0 ? PathPoints[0].Location : FVector::ZeroVector; }
	FVector GetEndLocation() const { return PathPoints.Num() > 0 ? PathPoints.Last().Location : FVector::ZeroVector; }

	// Ready, with a start and an end.
	bool IsValid() const { return bIsReady && PathPoints.Num() > 1; }
	bool IsReady() const { return bIsReady; }
	void MarkReady() { bIsReady = true; }
	bool IsPartial() const { return bIsPartial; }
	void SetIsPartial(bool bPartial) { bIsPartial = bPartial; }

	// Along the points, from the start (or the point at StartingIndex) to the end.
	double GetLength(int32 StartingIndex = 0) const;

	ANavigationData* GetNavigationDataUsed() const { return NavigationDataUsed.Get(); }
	void SetNavigationDataUsed(ANavigationData* NavData) { NavigationDataUsed = NavData; }
	UObject* GetQuerier() const { return Querier.Get(); }
	void SetQuerier(const UObject* InQuerier) { Querier = const_cast<UObject*>(InQuerier); }

private:
	TArray<FNavPathPoint> PathPoints;
	TWeakObjectPtr<ANavigationData> NavigationDataUsed;
	TWeakObjectPtr<UObject> Querier;
	bool bIsReady = false;
	bool bIsPartial = false;
};

typedef TSharedPtr<FNavigationPath, ESPMode::ThreadSafe> FNavPathSharedPtr;

struct FPathFindingResult
{
	FNavPathSharedPtr Path;
	ENavigationQueryResult::Type Result;

	FPathFindingResult(ENavigationQueryResult::Type InResult = ENavigationQueryResult::Invalid)
		: Result(InResult)
	{
	}

	bool IsSuccessful() const { return Result == ENavigationQueryResult::Success; }
	bool IsPartial() const { return IsSuccessful() && Path.IsValid() && Path->IsPartial(); }
};

// What agents find their way on: built by the navigation system from the level, queried for paths, points
// on it and random reachable points. The navigation system spawns it into the world it serves.
UCLASS(abstract, NotBlueprintable, notplaceable)
class NAVIGATIONSYSTEM_API ANavigationData : public AActor
{
	GENERATED_BODY()

public:
	ANavigationData(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The agent this data is built for.
	const FNavAgentProperties& GetConfig() const { return NavDataConfig; }
	void SetConfig(const FNavAgentProperties& Config) { NavDataConfig = Config; }
	// The box about a point searched for navigation when a query gives no extent (INVALID_NAVEXTENT).
	FVector GetDefaultQueryExtent() const { return DefaultQueryExtent; }

	// Throws away what was built and builds again from the world's navigation bounds and geometry.
	virtual void RebuildAll() {}
	// Whether there is anything to find a way on.
	virtual bool HasNavigation() const { return false; }

	virtual FPathFindingResult FindPath(const FNavAgentProperties& AgentProperties, const FPathFindingQuery& Query) const;
	virtual bool ProjectPoint(const FVector& Point, FNavLocation& OutLocation, const FVector& Extent) const;
	virtual bool GetRandomReachablePointInRadius(const FVector& Origin, float Radius, FNavLocation& OutResult) const;

protected:
	FVector ResolveQueryExtent(const FVector& Extent) const;

	FNavAgentProperties NavDataConfig;

	UPROPERTY(EditAnywhere, Category = Query)
	FVector DefaultQueryExtent = FVector(50.0, 50.0, 250.0);
};
