// The collision scene at two sizes: a frame in which a few colliders move a short step (their overlaps
// brought up to date), and short box traces at random places. A grid of a fixed density keeps each
// collider's neighbourhood the same at every size, so a cost that grows with the size is the
// broadphase's, not the work's.
#include "BenchBoxCollider.h"
#include "BenchSphereCollider.h"
#include "BenchmarkRegistry.h"
#include "BenchmarkWorld.h"
#include "Kismet/KismetSystemLibrary.h"
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

namespace
{
	// Shapes of half size 50 on a grid of 120: a step of 30 towards a neighbour begins an overlap with it
	// and the step back ends it, so every move changes overlaps.
	constexpr double GridSpacing = 120.0;
	constexpr double StepLength = 30.0;
	constexpr int32 MoverCount = 100;
	constexpr int32 TracesPerIteration = 1000;
	constexpr double TraceLength = 100.0;
	const FVector TraceHalfSize(10.0, 10.0, 10.0);
	constexpr uint32 Seed = 20240611u;

	struct FColliderLevel
	{
		std::vector<ABenchCollider*> Colliders;
		double ArenaSize = 0.0;
	};

	// Boxes and spheres alternate over a square grid in the plane z = 0.
	FColliderLevel SpawnColliderLevel(FBenchmarkWorld& World, int32 Count)
	{
		FColliderLevel Level;
		const int32 Side = static_cast<int32>(std::ceil(std::sqrt(static_cast<double>(Count))));
		Level.ArenaSize = Side * GridSpacing;
		Level.Colliders.reserve(static_cast<size_t>(Count));
		for (int32 Index = 0; Index < Count; ++Index)
		{
			const FVector Location((Index % Side) * GridSpacing, (Index / Side) * GridSpacing, 0.0);
			ABenchCollider* Collider = (Index % 2 == 0)
				? static_cast<ABenchCollider*>(World->SpawnActor<ABenchBoxCollider>(Location, FRotator::ZeroRotator))
				: static_cast<ABenchCollider*>(World->SpawnActor<ABenchSphereCollider>(Location, FRotator::ZeroRotator));
			check(Collider);
			Level.Colliders.push_back(Collider);
		}
		return Level;
	}

	void MoveFewColliders(benchmark::State& State)
	{
		const int32 Count = static_cast<int32>(State.range(0));
		FBenchmarkWorld World;
		FColliderLevel Level = SpawnColliderLevel(World, Count);
		std::vector<int32> Order(static_cast<size_t>(Count));
		std::iota(Order.begin(), Order.end(), 0);
		std::shuffle(Order.begin(), Order.end(), std::mt19937(Seed));
		std::vector<ABenchCollider*> Movers;
		for (int32 Index = 0; Index < MoverCount; ++Index)
		{
			Movers.push_back(Level.Colliders[static_cast<size_t>(Order[static_cast<size_t>(Index)])]);
		}
		World.Tick();
		// Steps go out and back, so the level is the same every other frame.
		double Direction = 1.0;
		for (auto _ : State)
		{
			for (ABenchCollider* Mover : Movers)
			{
				Mover->SetActorLocation(Mover->GetActorLocation() + FVector(StepLength * Direction, 0.0, 0.0));
			}
			World.Tick();
			Direction = -Direction;
		}
		int32 Events = 0;
		for (ABenchCollider* Mover : Movers)
		{
			Events += Mover->OverlapEvents;
		}
		if (Events == 0)
		{
			State.SkipWithError("the moving colliders heard no overlap events");
		}
		State.counters["per moving component"] =
			benchmark::Counter(static_cast<double>(MoverCount), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
	}

	// Straight down onto the shapes' tops from above them, so each trace sweeps rather than starting inside.
	void BoxTraces(benchmark::State& State)
	{
		const int32 Count = static_cast<int32>(State.range(0));
		FBenchmarkWorld World;
		FColliderLevel Level = SpawnColliderLevel(World, Count);
		World.Tick();
		std::mt19937 Random(Seed);
		std::uniform_real_distribution<double> Across(0.0, Level.ArenaSize);
		std::vector<FVector> Starts;
		for (int32 Index = 0; Index < TracesPerIteration; ++Index)
		{
			Starts.emplace_back(Across(Random), Across(Random), 120.0);
		}
		const TArray<AActor*> NoneIgnored;
		UObject* Context = Level.Colliders.front();
		int64 Hits = 0;
		int64 Traces = 0;
		for (auto _ : State)
		{
			for (const FVector& Start : Starts)
			{
				FHitResult Hit;
				Hits += UKismetSystemLibrary::BoxTraceSingle(Context, Start, Start - FVector(0.0, 0.0, TraceLength), TraceHalfSize,
					FRotator::ZeroRotator, TraceTypeQuery1, false, NoneIgnored, EDrawDebugTrace::None, Hit, false) ? 1 : 0;
			}
			Traces += TracesPerIteration;
		}
		if (Hits == 0 || Hits == Traces)
		{
			State.SkipWithError("the traces all hit or all missed, so they test nothing of the scene");
		}
		State.counters["traces/s"] = benchmark::Counter(static_cast<double>(TracesPerIteration), benchmark::Counter::kIsIterationInvariantRate);
	}
}

void RegisterCollisionBenchmarks()
{
	benchmark::RegisterBenchmark("Collision/MoveFew", MoveFewColliders)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->MinTime(0.2);
	benchmark::RegisterBenchmark("Collision/BoxTrace", BoxTraces)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->MinTime(0.2);
}
