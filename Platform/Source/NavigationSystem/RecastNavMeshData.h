#pragma once

#include "CoreMinimal.h"
#include "AI/Navigation/NavigationTypes.h"
#include "NavigationSystemTypes.h"
#include <memory>

THIRD_PARTY_INCLUDES_START
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>
THIRD_PARTY_INCLUDES_END

class ANavMeshBoundsVolume;
class FNavigationGeometry;

// What a navigation mesh is built with: the voxels' cells and the agent, in world units and degrees.
struct FRecastBuildConfig
{
	float CellSize = 19.f;
	float CellHeight = 10.f;
	int32 TileSizeCells = 64;
	float AgentRadius = 34.f;
	float AgentHeight = 176.f;
	float AgentMaxStepHeight = 45.f;
	float AgentMaxSlope = 44.765f;
};

// A path as Detour gives it: straight between its corners.
struct FRecastPath
{
	TArray<FVector> Points;
	bool bPartial = false;
};

// A Detour navigation mesh built by Recast, tile by tile over the bounds volumes' union, and its query.
class FRecastNavMeshData
{
public:
	~FRecastNavMeshData();

	// Null, with the reason, when the bounds cannot be tiled; a mesh without tiles when nothing is walkable.
	static std::unique_ptr<FRecastNavMeshData> Build(const FNavigationGeometry& Geometry, const TArray<ANavMeshBoundsVolume*>& Bounds,
		const FRecastBuildConfig& Config, FString& OutError);

	// Counted once the build is done: the mesh does not change after.
	int32 GetNumTiles() const { return NumMeshTiles; }
	int32 GetNumPolys() const { return NumMeshPolys; }

	bool ProjectPoint(const FVector& Point, const FVector& Extent, FNavLocation& OutLocation) const;
	ENavigationQueryResult::Type FindPath(const FVector& Start, const FVector& End, const FVector& Extent, bool bAllowPartialPaths,
		FRecastPath& OutPath) const;
	bool GetRandomPointInRadius(const FVector& Centre, float Radius, const FVector& Extent, FNavLocation& OutLocation) const;

private:
	FRecastNavMeshData() = default;
	bool AddTile(const FNavigationGeometry& Geometry, const TArray<int32>& TileTriangles, const TArray<ANavMeshBoundsVolume*>& Bounds,
		const FRecastBuildConfig& Config, int32 TileX, int32 TileZ, FString& OutError);
	// The sum of Count over the tiles the mesh holds.
	int32 CountOverTiles(int32 (*Count)(const dtMeshTile& Tile)) const;
	// Carries a path that ends short of an unreachable goal on to the reachable point nearest it.
	bool ExtendPartialPath(const float* EndPoint, TArray<dtPolyRef>& Polys, int& NumPolys, float* OutTarget) const;

	dtNavMesh* NavMesh = nullptr;
	dtNavMeshQuery* Query = nullptr;
	dtQueryFilter Filter;
	float Origin[3] = {};
	float TileWorldSize = 0.f;
	float MinHeight = 0.f;
	float MaxHeight = 0.f;
	// What a path query works in, made once with the mesh rather than on every query; queries run on the
	// game thread only.
	mutable TArray<dtPolyRef> PathPolys;
	mutable TArray<dtPolyRef> VisitedPolys;
	mutable TArray<float> StraightPath;
	int32 NumMeshTiles = 0;
	int32 NumMeshPolys = 0;
};
