// One frame of walking characters at two sizes, on a tiled floor with obstacles. Every character walks
// a circle in a cell of its own, and every other one has an obstacle on its circle that it meets and
// slides along, so each frame holds floor tests, swept moves, slides and turns. A fixed density keeps
// each character's neighbourhood the same at every size: a cost per character that grows with the size
// is the collision scene's, not the work's.
#include "BenchBlock.h"
#include "BenchWalker.h"
#include "BenchmarkRegistry.h"
#include "BenchmarkWorld.h"
#include "Components/BoxComponent.h"
#include "GameFramework/CharacterMovementComponent.h"
#include <benchmark/benchmark.h>
#include <cmath>
#include <random>
#include <vector>

namespace
{
	constexpr double CellSize = 400.0;
	constexpr double TileHalfSize = 2000.0;
	constexpr double StandingZ = 96.0 + 2.15;
	// A turn of the input every second and a half: at 500 a circle of about 120 in radius.
	constexpr double TurnSeconds = 1.5;
	constexpr double CircleRadius = 500.0 * TurnSeconds / (2.0 * UE_DOUBLE_PI);
	constexpr double ObstacleHalfSize = 30.0;
	constexpr uint32 Seed = 20240612u;

	struct FWalker
	{
		ABenchWalker* Character = nullptr;
		double Phase = 0.0;
		FVector Start;
	};

	// A quarter of the way round the circle that the walk starting along Phase would follow.
	FVector ObstacleOffset(double Phase)
	{
		const FVector Forward(std::cos(Phase), std::sin(Phase), 0.0);
		const FVector Left(-std::sin(Phase), std::cos(Phase), 0.0);
		return (Forward + Left) * CircleRadius;
	}

	std::vector<FWalker> SpawnWalkingLevel(FBenchmarkWorld& World, int32 Count)
	{
		const int32 Side = static_cast<int32>(std::ceil(std::sqrt(static_cast<double>(Count))));
		const double ArenaSize = Side * CellSize;
		// Floor tiles a size that the collision scene's single precision handles well, with a cell to spare round the edge.
		for (double X = -CellSize; X < ArenaSize + CellSize; X += 2.0 * TileHalfSize)
		{
			for (double Y = -CellSize; Y < ArenaSize + CellSize; Y += 2.0 * TileHalfSize)
			{
				ABenchBlock* Tile =
					World->SpawnActor<ABenchBlock>(FVector(X + TileHalfSize, Y + TileHalfSize, -50.0), FRotator::ZeroRotator);
				Tile->Box->SetBoxExtent(FVector(TileHalfSize, TileHalfSize, 50.0));
			}
		}
		std::mt19937 Random(Seed);
		std::uniform_real_distribution<double> Angle(0.0, 2.0 * UE_DOUBLE_PI);
		std::vector<FWalker> Walkers;
		Walkers.reserve(static_cast<size_t>(Count));
		for (int32 Index = 0; Index < Count; ++Index)
		{
			FWalker Walker;
			Walker.Phase = Angle(Random);
			Walker.Start = FVector((Index % Side + 0.5) * CellSize, (Index / Side + 0.5) * CellSize, StandingZ);
			Walker.Character = World->SpawnActor<ABenchWalker>(Walker.Start, FRotator::ZeroRotator);
			check(Walker.Character);
			if (Index % 2 == 0)
			{
				const FVector ToObstacle = ObstacleOffset(Walker.Phase);
				ABenchBlock* Obstacle = World->SpawnActor<ABenchBlock>(Walker.Start + ToObstacle + FVector(0.0, 0.0, 100.0 - StandingZ),
					FRotator::ZeroRotator);
				Obstacle->Box->SetBoxExtent(FVector(ObstacleHalfSize, ObstacleHalfSize, 100.0));
			}
			Walkers.push_back(Walker);
		}
		return Walkers;
	}

	// Whether the walker stands against the obstacle on its circle: its capsule within reach of the box.
	bool IsAtObstacle(const FWalker& Walker)
	{
		const FVector Offset = Walker.Character->GetActorLocation() - (Walker.Start + ObstacleOffset(Walker.Phase));
		return FMath::Max(FMath::Abs(Offset.X), FMath::Abs(Offset.Y)) < ObstacleHalfSize + 42.0 + 0.5;
	}

	void WalkingCharacters(benchmark::State& State)
	{
		const int32 Count = static_cast<int32>(State.range(0));
		FBenchmarkWorld World;
		std::vector<FWalker> Walkers = SpawnWalkingLevel(World, Count);
		int64 Frame = 0;
		const auto WalkOneFrame = [&Walkers, &World, &Frame]()
		{
			const double Turn = 2.0 * UE_DOUBLE_PI * static_cast<double>(Frame) * FBenchmarkWorld::FrameSeconds / TurnSeconds;
			for (const FWalker& Walker : Walkers)
			{
				Walker.Character->AddMovementInput(FVector(std::cos(Walker.Phase + Turn), std::sin(Walker.Phase + Turn), 0.0));
			}
			World.Tick();
			++Frame;
		};
		// Half a second of walking brings them up to speed and to their obstacles before the timing starts.
		for (int32 WarmUp = 0; WarmUp < 30; ++WarmUp)
		{
			WalkOneFrame();
		}
		int32 AtObstacles = 0;
		for (size_t Index = 0; Index < Walkers.size(); Index += 2)
		{
			AtObstacles += IsAtObstacle(Walkers[Index]) ? 1 : 0;
		}
		for (auto _ : State)
		{
			WalkOneFrame();
		}
		int32 Walking = 0;
		double Travelled = 0.0;
		for (const FWalker& Walker : Walkers)
		{
			Walking += Walker.Character->GetCharacterMovement()->IsMovingOnGround() ? 1 : 0;
			Travelled += FVector::Dist2D(Walker.Character->GetActorLocation(), Walker.Start);
		}
		if (Walking != Count || Travelled <= 0.0)
		{
			State.SkipWithError("the characters did not all walk on the floor");
		}
		else if (AtObstacles < Count / 4)
		{
			State.SkipWithError("most characters missed their obstacles");
		}
		State.counters["per character"] =
			benchmark::Counter(static_cast<double>(Count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
	}
}

void RegisterMovementBenchmarks()
{
	benchmark::RegisterBenchmark("Movement/WalkingCharacters", WalkingCharacters)
		->Arg(1000)
		->Arg(10000)
		->Unit(benchmark::kMillisecond)
		->MinTime(0.5);
}
