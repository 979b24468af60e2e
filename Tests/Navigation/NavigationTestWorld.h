#pragma once

#include "Components/StaticMeshComponent.h"
#include "Engine/StaticMesh.h"
#include "Engine/StaticMeshActor.h"
#include "NavMesh/NavMeshBoundsVolume.h"
#include "NavMesh/RecastNavMesh.h"
#include "NavigationPath.h"
#include "NavigationSystem.h"
#include "WorldTestSupport.h"
#include <gtest/gtest.h>
#include <limits>

// A box of level geometry: a static mesh actor whose mesh is the box.
struct FNavTestBox
{
	FVector Centre;
	FVector Extent;

	// How far the point is from the box, across the floor (X and Y only).
	double DistanceAcross(const FVector& Point) const
	{
		const double DX = FMath::Max(FMath::Abs(Point.X - Centre.X) - Extent.X, 0.0);
		const double DY = FMath::Max(FMath::Abs(Point.Y - Centre.Y) - Extent.Y, 0.0);
		return FMath::Sqrt(DX * DX + DY * DY);
	}
};

// A world whose navigation is built when the test begins play, from the boxes and bounds spawned before.
class FNavigationWorldTest : public ::testing::Test
{
protected:
	AStaticMeshActor* SpawnBox(const FNavTestBox& Box)
	{
		UStaticMesh* Mesh = NewObject<UStaticMesh>(TestWorld.Get(), UStaticMesh::StaticClass());
		Mesh->SetImportedBounds(FBoxSphereBounds(FVector::ZeroVector, Box.Extent, Box.Extent.Size()));
		AStaticMeshActor* Actor = TestWorld.Spawn<AStaticMeshActor>(AStaticMeshActor::StaticClass(), Box.Centre);
		Actor->GetStaticMeshComponent()->SetStaticMesh(Mesh);
		return Actor;
	}

	ANavMeshBoundsVolume* SpawnBounds(const FVector& Centre, const FVector& Extent)
	{
		ANavMeshBoundsVolume* Volume = TestWorld.Spawn<ANavMeshBoundsVolume>(ANavMeshBoundsVolume::StaticClass(), Centre);
		Volume->BrushExtent = Extent;
		return Volume;
	}

	void BeginPlay()
	{
		TestWorld.BeginPlay();
		NavSys = FNavigationSystem::GetCurrent<UNavigationSystemV1>(TestWorld.Get());
		ASSERT_NE(NavSys, nullptr) << "a game world has a navigation system once it plays";
		NavMesh = Cast<ARecastNavMesh>(NavSys->GetDefaultNavDataInstance());
	}

	UNavigationPath* FindPath(const FVector& Start, const FVector& End) const
	{
		return UNavigationSystemV1::FindPathToLocationSynchronously(TestWorld.Get(), Start, End);
	}

	// The least distance across the floor from the path's segments to the box, in steps of a unit.
	static double ClearanceOf(const TArray<FVector>& Points, const FNavTestBox& Box)
	{
		double Clearance = std::numeric_limits<double>::max();
		for (int32 Index = 1; Index < Points.Num(); ++Index)
		{
			const double Length = FVector::Dist(Points[Index - 1], Points[Index]);
			const int32 Steps = FMath::Max(1, static_cast<int32>(Length));
			for (int32 Step = 0; Step <= Steps; ++Step)
			{
				const FVector Point = Points[Index - 1] + (Points[Index] - Points[Index - 1]) * (static_cast<double>(Step) / Steps);
				Clearance = FMath::Min(Clearance, Box.DistanceAcross(Point));
			}
		}
		return Clearance;
	}

	FTestWorld TestWorld;
	UNavigationSystemV1* NavSys = nullptr;
	ARecastNavMesh* NavMesh = nullptr;
};
