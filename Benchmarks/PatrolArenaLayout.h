#pragma once

#include "CoreMinimal.h"
#include <vector>

class AActor;
class UWorld;

// The ground both enemy benchmarks stand on: a square of cells, each with two patrol points through its
// middle on a heading of its own, a wall across the way in every fifth, floor tiles under all with a cell
// to spare round the edge, and navigation bounds over it. A fixed density keeps each enemy's
// neighbourhood the same at every size.
struct FPatrolArenaCell
{
	FVector Centre = FVector::ZeroVector;
	// Of the way from the first patrol point to the second, in degrees.
	double HeadingDegrees = 0.0;
	AActor* First = nullptr;
	AActor* Second = nullptr;
};

struct FPatrolArenaLayout
{
	static constexpr double CellSize = 600.0;

	FVector Centre = FVector::ZeroVector;
	// From the middle to the edge of the cells and the spare cell round them.
	double Reach = 0.0;
	std::vector<FPatrolArenaCell> Cells;

	// Cells for Count enemies, their centres at StandingZ, the headings drawn from Seed.
	static FPatrolArenaLayout Place(UWorld& World, int32 Count, double StandingZ, uint32 Seed);
};

void SpawnBenchBox(UWorld& World, const FVector& Centre, const FVector& HalfSize, const FRotator& Rotation = FRotator::ZeroRotator);
