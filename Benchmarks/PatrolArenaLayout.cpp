/*
 * Builds a flat arena in a world and returns where its parts stand. Place works out a square grid
 * from the count, lays floor tiles past its edges, spawns the navigation bounds, then fills the
 * cells in index order. One seeded generator supplies the headings in that order, so the same
 * count and seed give the same layout.
 */
#include "PatrolArenaLayout.h"
#include "BenchBlock.h"
#include "BenchPatrolPoint.h"
#include "Components/BoxComponent.h"
#include "Engine/World.h"
#include "Math/UnrealMathUtility.h"
#include "NavMesh/NavMeshBoundsVolume.h"
#include <cmath>
#include <random>

namespace
{
	// A size that the collision scene's single precision handles well.
	constexpr double TileHalfSize = 2000.0;
	// The two points lie 500 apart, so on any heading they stay inside their 600 cell.
	constexpr double PatrolHalfLength = 250.0;
	constexpr int32 WallEvery = 5;
}

void SpawnBenchBox(UWorld& World, const FVector& Centre, const FVector& HalfSize, const FRotator& Rotation)
{
	ABenchBlock* Block = World.SpawnActor<ABenchBlock>(Centre, Rotation);
	check(Block);
	Block->Box->SetBoxExtent(HalfSize);
}

FPatrolArenaLayout FPatrolArenaLayout::Place(UWorld& World, int32 Count, double StandingZ, uint32 Seed)
{
	FPatrolArenaLayout Layout;
	// Rounded up so that the square holds them all: 10 enemies give a Side of 4 and an arena of
	// 2400.
	const int32 Side = static_cast<int32>(std::ceil(std::sqrt(static_cast<double>(Count))));
	const double ArenaSize = Side * CellSize;
	Layout.Centre = FVector(ArenaSize * 0.5, ArenaSize * 0.5, 0.0);
	Layout.Reach = ArenaSize * 0.5 + CellSize;
	// For an arena of 2400, X starts at -600 and must stay below 3000, so a single tile covers
	// -600 to 3400.
	for (double X = -CellSize; X < ArenaSize + CellSize; X += 2.0 * TileHalfSize)
	{
		for (double Y = -CellSize; Y < ArenaSize + CellSize; Y += 2.0 * TileHalfSize)
		{
			// Centred 50 below zero with a half height of 50, so the floor's top is at zero.
			SpawnBenchBox(World, FVector(X + TileHalfSize, Y + TileHalfSize, -50.0), FVector(TileHalfSize, TileHalfSize, 50.0));
		}
	}
	ANavMeshBoundsVolume* Bounds = World.SpawnActor<ANavMeshBoundsVolume>(Layout.Centre + FVector(0.0, 0.0, 100.0), FRotator::ZeroRotator);
	check(Bounds);
	Bounds->BrushExtent = FVector(Layout.Reach, Layout.Reach, 300.0);

	std::mt19937 Random(Seed);
	std::uniform_real_distribution<double> Angle(0.0, 2.0 * UE_DOUBLE_PI);
	Layout.Cells.resize(static_cast<size_t>(Count));
	for (int32 Index = 0; Index < Count; ++Index)
	{
		FPatrolArenaCell& Cell = Layout.Cells[static_cast<size_t>(Index)];
		// With a Side of 4, index 5 is column 1 of row 1, centred at 900, 900.
		Cell.Centre = FVector((Index % Side + 0.5) * CellSize, (Index / Side + 0.5) * CellSize, StandingZ);
		const double Heading = Angle(Random);
		Cell.HeadingDegrees = FMath::RadiansToDegrees(Heading);
		const FVector Along(std::cos(Heading), std::sin(Heading), 0.0);
		Cell.First = World.SpawnActor<ABenchPatrolPoint>(Cell.Centre - Along * PatrolHalfLength, FRotator::ZeroRotator);
		Cell.Second = World.SpawnActor<ABenchPatrolPoint>(Cell.Centre + Along * PatrolHalfLength, FRotator::ZeroRotator);
		check(Cell.First && Cell.Second);
		// Picks indices 4, 9, 14 and so on; fewer than five cells get no wall.
		if (Index % WallEvery == WallEvery - 1)
		{
			// Across the way to the second point, between it and where the enemy stands.
			SpawnBenchBox(World, Cell.Centre + Along * 100.0 + FVector(0.0, 0.0, 100.0 - StandingZ), FVector(15.0, 150.0, 100.0),
				FRotator(0.0, Cell.HeadingDegrees, 0.0));
		}
	}
	return Layout;
}
