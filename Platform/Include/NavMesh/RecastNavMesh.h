#pragma once

#include "CoreMinimal.h"
#include "NavigationData.h"
#include <memory>
#include "RecastNavMesh.generated.h"

class FRecastNavMeshData;

// A navigation mesh: built by Recast from the blocking geometry inside the world's navigation bounds for
// one agent size, in tiles, and queried with Detour. Recast and Detour stay inside the module.
UCLASS(config = Engine, notplaceable)
class NAVIGATIONSYSTEM_API ARecastNavMesh : public ANavigationData
{
	GENERATED_BODY()

public:
	ARecastNavMesh(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
	~ARecastNavMesh() override;

	// The size of a cell of the voxels the geometry is rasterised into, across and up.
	UPROPERTY(EditAnywhere, Category = Generation)
	float CellSize = 19.f;

	UPROPERTY(EditAnywhere, Category = Generation)
	float CellHeight = 10.f;

	// Cells along a side of a tile.
	UPROPERTY(EditAnywhere, Category = Generation)
	int32 TileSizeCells = 64;

	UPROPERTY(EditAnywhere, Category = Generation)
	float AgentRadius = 34.f;

	UPROPERTY(EditAnywhere, Category = Generation)
	float AgentHeight = 176.f;

	UPROPERTY(EditAnywhere, Category = Generation)
	float AgentMaxStepHeight = 45.f;

	// The steepest walkable slope, in degrees.
	UPROPERTY(EditAnywhere, Category = Generation)
	float AgentMaxSlope = 44.765f;

	void RebuildAll() override;
	bool HasNavigation() const override;
	FPathFindingResult FindPath(const FNavAgentProperties& AgentProperties, const FPathFindingQuery& Query) const override;
	bool ProjectPoint(const FVector& Point, FNavLocation& OutLocation, const FVector& Extent) const override;
	bool GetRandomReachablePointInRadius(const FVector& Origin, float Radius, FNavLocation& OutResult) const override;

	// The tiles and polygons of the mesh built, for checks of what the build made.
	int32 GetNavMeshTilesCount() const;
	int32 GetNavMeshPolyCount() const;

	void BeginDestroy() override;

private:
	std::unique_ptr<FRecastNavMeshData> MeshData;
};
