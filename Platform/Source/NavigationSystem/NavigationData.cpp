/*
 * Supplies path and query types, and a navigation data actor whose searches find nothing unless a
 * subclass such as ARecastNavMesh overrides them. A query takes its agent properties from the data
 * it is made for.
 */
#include "NavigationData.h"

FPathFindingQuery::FPathFindingQuery(const UObject* InOwner, const ANavigationData& InNavData, const FVector& Start, const FVector& End)
	: Owner(const_cast<UObject*>(InOwner))
	, NavData(const_cast<ANavigationData*>(&InNavData))
	, StartLocation(Start)
	, EndLocation(End)
	, NavAgentProperties(InNavData.GetConfig())
{
}

FNavigationPath::FNavigationPath(const TArray<FVector>& Points, AActor* InBase)
{
	(void)InBase;
	for (const FVector& Point : Points)
	{
		PathPoints.Add(FNavPathPoint(Point));
	}
}

double FNavigationPath::GetLength(int32 StartingIndex) const
{
	double Length = 0.0;
	// A negative StartingIndex counts as 0, and one at or past the last point gives a length of 0.
	// With points at X = 0, 3 and 7, index 1 gives 4.
	for (int32 Index = FMath::Max(StartingIndex, 0) + 1; Index < PathPoints.Num(); ++Index)
	{
		Length += FVector::Dist(PathPoints[Index - 1].Location, PathPoints[Index].Location);
	}
	return Length;
}

ANavigationData::ANavigationData(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = false;
}

FPathFindingResult ANavigationData::FindPath(const FNavAgentProperties& AgentProperties, const FPathFindingQuery& Query) const
{
	(void)AgentProperties;
	(void)Query;
	return FPathFindingResult(ENavigationQueryResult::Fail);
}

bool ANavigationData::ProjectPoint(const FVector& Point, FNavLocation& OutLocation, const FVector& Extent) const
{
	(void)Point;
	(void)OutLocation;
	(void)Extent;
	return false;
}

bool ANavigationData::GetRandomReachablePointInRadius(const FVector& Origin, float Radius, FNavLocation& OutResult) const
{
	(void)Origin;
	(void)Radius;
	(void)OutResult;
	return false;
}

FVector ANavigationData::ResolveQueryExtent(const FVector& Extent) const
{
	// INVALID_NAVEXTENT marks that the caller gave no extent of its own.
	return Extent == INVALID_NAVEXTENT ? DefaultQueryExtent : Extent;
}
