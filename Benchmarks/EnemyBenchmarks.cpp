// One frame of an arena of the game's enemies at three sizes, with all that an enemy does each frame: its
// tick, its controller's path following along the navigation mesh, its character movement, its sensing on
// its interval and its patrol and attack timers. Every enemy has a cell of its own with two patrol points,
// and every fifth cell a wall that the way between them goes round; a player walks a circle through the
// middle, so that the enemies near it see it and chase it. A fixed density and one player keep each
// enemy's neighbourhood and the number chasing the same at every size: a cost per enemy that grows with
// the size is the engine's, not the work's.
#include "BenchEnemy.h"
#include "BenchWalker.h"
#include "BenchmarkRegistry.h"
#include "BenchmarkWorld.h"
#include "PatrolArenaLayout.h"
#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/PlayerController.h"
#include "UObject/PropertyImport.h"
#include <benchmark/benchmark.h>
#include <vector>

namespace
{
	constexpr double StandingZ = 96.0 + 2.15;
	constexpr double PlayerCircleRadius = 1600.0;
	constexpr uint32 Seed = 20240701u;
	// Long enough for the sensing and the first patrol waits to be under way, and for the enemies near the
	// player to have seen it.
	constexpr int32 WarmUpFrames = 120;
	// Four seconds of play at every size, so that each size times the same mix of walking, waiting and chasing.
	constexpr int64 TimedFrames = 240;

	struct FArena
	{
		std::vector<ABenchEnemy*> Enemies;
		std::vector<FVector> Starts;
		FVector Centre = FVector::ZeroVector;
	};

	// An enemy placed as a level places it: its patrol points written by the import that content's placed
	// instances go through, before it finishes spawning.
	ABenchEnemy* PlaceEnemy(UWorld& World, const FVector& Location, const FRotator& Rotation, const AActor& First, const AActor& Second)
	{
		FActorSpawnParameters Parameters;
		Parameters.bDeferConstruction = true;
		const FTransform Transform(Rotation, Location);
		ABenchEnemy* Enemy = Cast<ABenchEnemy>(World.SpawnActor(ABenchEnemy::StaticClass(), &Transform, Parameters));
		check(Enemy);
		FJsonObject Properties;
		Properties.SetField(TEXT("PatrolTarget"), FJsonValue::MakeString(First.GetPathName()));
		Properties.SetField(TEXT("PatrolTargets"),
			FJsonValue::MakeArray({FJsonValue::MakeString(First.GetPathName()), FJsonValue::MakeString(Second.GetPathName())}));
		const FPropertyImportResult Result = ImportObjectProperties(*Enemy, Properties, EPropertyWriteContext::PlacedInstance);
		checkf(Result.IsSuccess(), TEXT("%s"), *Result.ToString());
		Enemy->FinishSpawning(Transform);
		return Enemy;
	}

	void PlaceArena(UWorld& World, int32 Count, FArena& OutArena)
	{
		const FPatrolArenaLayout Layout = FPatrolArenaLayout::Place(World, Count, StandingZ, Seed);
		OutArena.Centre = Layout.Centre;
		OutArena.Enemies.reserve(Layout.Cells.size());
		OutArena.Starts.reserve(Layout.Cells.size());
		for (const FPatrolArenaCell& Cell : Layout.Cells)
		{
			OutArena.Enemies.push_back(PlaceEnemy(World, Cell.Centre, FRotator(0.0, Cell.HeadingDegrees + 180.0, 0.0), *Cell.First, *Cell.Second));
			OutArena.Starts.push_back(Cell.Centre);
		}
	}

	// The direction that keeps the player on its circle round the arena's middle, against the clock.
	FVector PlayerInput(const ACharacter& Player, const FVector& Centre)
	{
		const FVector Offset = (Player.GetActorLocation() - Centre) * FVector(1.0, 1.0, 0.0);
		const double Distance = Offset.Size();
		if (Distance < UE_KINDA_SMALL_NUMBER)
		{
			return FVector(1.0, 0.0, 0.0);
		}
		const FVector Outward = Offset / Distance;
		const FVector Tangent(-Outward.Y, Outward.X, 0.0);
		return (Tangent + Outward * ((PlayerCircleRadius - Distance) / PlayerCircleRadius)).GetSafeNormal();
	}

	void PatrollingEnemies(benchmark::State& State)
	{
		const int32 Count = static_cast<int32>(State.range(0));
		FArena Arena;
		FBenchmarkWorld World([Count, &Arena](UWorld& Level) { PlaceArena(Level, Count, Arena); });

		ABenchWalker* Player =
			World->SpawnActor<ABenchWalker>(Arena.Centre + FVector(PlayerCircleRadius, 0.0, StandingZ), FRotator(0.0, 90.0, 0.0));
		check(Player);
		Player->Tags.Add(FName(TEXT("Player")));
		APlayerController* PlayerController = World->SpawnActor<APlayerController>();
		check(PlayerController);
		PlayerController->Possess(Player);

		const auto PlayOneFrame = [&World, Player, &Arena]()
		{
			Player->AddMovementInput(PlayerInput(*Player, Arena.Centre));
			World.Tick();
		};
		for (int32 Frame = 0; Frame < WarmUpFrames; ++Frame)
		{
			PlayOneFrame();
		}
		for (auto _ : State)
		{
			PlayOneFrame();
		}

		int32 Armed = 0;
		int32 Moving = 0;
		int32 Travelled = 0;
		int32 Chasing = 0;
		for (size_t Index = 0; Index < Arena.Enemies.size(); ++Index)
		{
			const ABenchEnemy* Enemy = Arena.Enemies[Index];
			Armed += Enemy->HasEquippedWeapon() ? 1 : 0;
			Moving += Enemy->GetVelocity().Size2D() > 1.0 ? 1 : 0;
			Travelled += FVector::Dist2D(Enemy->GetActorLocation(), Arena.Starts[Index]) > 10.0 ? 1 : 0;
			Chasing += Enemy->GetEnemyState() != EEnemyState::EES_Patrolling ? 1 : 0;
		}
		if (Armed != Count)
		{
			State.SkipWithError("not every enemy equipped its weapon");
		}
		else if (Travelled < Count * 9 / 10 || Moving < Count / 5)
		{
			State.SkipWithError("the enemies did not patrol");
		}
		else if (Chasing == 0)
		{
			State.SkipWithError("no enemy saw the player");
		}
		State.counters["per enemy"] =
			benchmark::Counter(static_cast<double>(Count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
		State.counters["moving"] = static_cast<double>(Moving);
		State.counters["chasing"] = static_cast<double>(Chasing);
	}
}

void RegisterEnemyBenchmarks()
{
	benchmark::RegisterBenchmark("Enemies/Patrolling", PatrollingEnemies)
		->Arg(100)
		->Arg(1000)
		->Arg(10000)
		->Unit(benchmark::kMillisecond)
		->Iterations(TimedFrames);
}
