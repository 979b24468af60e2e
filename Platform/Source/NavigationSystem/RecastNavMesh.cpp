/*
 * Ties the engine's navigation actor to the Recast and Detour data held in MeshData. RebuildAll
 * gathers the world's geometry and builds new data from it within the navigation bounds; the
 * queries then hand over to that data. MeshData is null after a failed build, so queries pass
 * through HasNavigation, which also treats a mesh without polygons as none.
 */
#include "NavMesh/RecastNavMesh.h"
#include "NavigationGeometry.h"
#include "NavigationSystem.h"
#include "RecastNavMeshData.h"
#include "Engine/World.h"

DEFINE_LOG_CATEGORY_STATIC(LogNavigation, Log, All);

ARecastNavMesh::ARecastNavMesh(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

// Defined here, after RecastNavMeshData.h is included, so that the type MeshData points to is
// complete where it is deleted.
ARecastNavMesh::~ARecastNavMesh() = default;

void ARecastNavMesh::BeginDestroy()
{
	MeshData.reset();
	Super::BeginDestroy();
}

void ARecastNavMesh::RebuildAll()
{
	// The old mesh goes first, so an early return or a failed build leaves no navigation rather
	// than a stale mesh.
	MeshData.reset();
	UWorld* World = GetWorld();
	const UNavigationSystemV1* NavSys = FNavigationSystem::GetCurrent<UNavigationSystemV1>(World);
	if (!World || !NavSys || NavSys->GetNavigationBounds().Num() == 0)
	{
		return;
	}
	FNavigationGeometry Geometry;
	Geometry.GatherFromWorld(*World);
	FRecastBuildConfig Config;
	Config.CellSize = CellSize;
	Config.CellHeight = CellHeight;
	Config.TileSizeCells = TileSizeCells;
	Config.AgentRadius = AgentRadius;
	Config.AgentHeight = AgentHeight;
	Config.AgentMaxStepHeight = AgentMaxStepHeight;
	Config.AgentMaxSlope = AgentMaxSlope;
	// Describes the same agent as Config, so what callers learn from the actor matches the mesh
	// they search.
	NavDataConfig = FNavAgentProperties(AgentRadius, AgentHeight);
	NavDataConfig.AgentStepHeight = AgentMaxStepHeight;
	FString Error;
	MeshData = FRecastNavMeshData::Build(Geometry, NavSys->GetNavigationBounds(), Config, Error);
	if (!MeshData)
	{
		UE_LOG(LogNavigation, Error, TEXT("The navigation mesh of %s is not built: %s"), *World->GetName(), *Error);
		return;
	}
	UE_LOG(LogNavigation, Log, TEXT("Navigation mesh of %s: %d tiles, %d polygons from %d triangles, for agents of radius %.1f and height %.1f"),
		*World->GetName(), MeshData->GetNumTiles(), MeshData->GetNumPolys(), Geometry.GetNumTriangles(), AgentRadius, AgentHeight);
}

bool ARecastNavMesh::HasNavigation() const
{
	return MeshData && MeshData->GetNumPolys() > 0;
}

FPathFindingResult ARecastNavMesh::FindPath(const FNavAgentProperties& AgentProperties, const FPathFindingQuery& Query) const
{
	(void)AgentProperties;
	if (!HasNavigation())
	{
		return FPathFindingResult(ENavigationQueryResult::Fail);
	}
	FRecastPath Found;
	const ENavigationQueryResult::Type Result =
		MeshData->FindPath(Query.StartLocation, Query.EndLocation, DefaultQueryExtent, Query.bAllowPartialPaths, Found);
	if (Result != ENavigationQueryResult::Success)
	{
		return FPathFindingResult(Result);
	}
	FNavPathSharedPtr Path = MakeShared<FNavigationPath>(Found.Points);
	Path->SetIsPartial(Found.bPartial);
	Path->SetNavigationDataUsed(const_cast<ARecastNavMesh*>(this));
	Path->SetQuerier(Query.Owner.Get());
	// The limit is held against the path's length: one of 1200 under a limit of 1000 fails
	// although the mesh has a way. The path is marked ready after this test, so a refused one
	// never is.
	if (Path->GetLength() > Query.CostLimit)
	{
		return FPathFindingResult(ENavigationQueryResult::Fail);
	}
	Path->MarkReady();
	FPathFindingResult Success(ENavigationQueryResult::Success);
	Success.Path = Path;
	return Success;
}

bool ARecastNavMesh::ProjectPoint(const FVector& Point, FNavLocation& OutLocation, const FVector& Extent) const
{
	// HasNavigation comes first to keep a null MeshData from being used; INVALID_NAVEXTENT becomes
	// DefaultQueryExtent.
	return HasNavigation() && MeshData->ProjectPoint(Point, ResolveQueryExtent(Extent), OutLocation);
}

bool ARecastNavMesh::GetRandomReachablePointInRadius(const FVector& Origin, float Radius, FNavLocation& OutResult) const
{
	return HasNavigation() && MeshData->GetRandomPointInRadius(Origin, Radius, DefaultQueryExtent, OutResult);
}

int32 ARecastNavMesh::GetNavMeshTilesCount() const
{
	return MeshData ? MeshData->GetNumTiles() : 0;
}

int32 ARecastNavMesh::GetNavMeshPolyCount() const
{
	return MeshData ? MeshData->GetNumPolys() : 0;
}
