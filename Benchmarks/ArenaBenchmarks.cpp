// One frame of the game's fight at two sizes: the game's player (its Blueprint, HUD and overlay, from the
// project's content) walks a circle through the middle of an arena of the game's enemies (BP_Enemy) and
// swings its sword through its input actions, the keys going in as a device's do. The enemies patrol, see
// it, chase it and strike it with their weapons, the boxes switched by their attack montages' notifies. A
// player's light attack kills an enemy (its health is set to less than the attack's damage), the enemy
// drops its pickups, which are moved onto the player to be collected, and a new enemy takes its place in
// its cell, so that the living population stays at the size. The player's hits are turned off, so that it
// heals every tick and never dies. A fixed density and one player keep the fighting the same at every
// size: a cost per enemy that grows with the size is the engine's, not the fight's.
#include "BenchmarkRegistry.h"
#include "BenchmarkWorld.h"
#include "PatrolArenaLayout.h"
#include "Characters/AttributeComponent.h"
#include "Characters/TestCharacter.h"
#include "Components/BoxComponent.h"
#include "ContentLoader.h"
#include "Enemy/Enemy.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerStart.h"
#include "Headless/GameEventLog.h"
#include "Headless/GameEventRecord.h"
#include "Headless/WorldDriver.h"
#include "InputCoreTypes.h"
#include "Items/Pickups.h"
#include "Math/UnrealMathUtility.h"
#include "Misc/Paths.h"
#include "UObject/UnrealType.h"
#include "UObject/WeakObjectPtr.h"
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
	const TCHAR* const GameModePath = TEXT("/Game/Blueprints/BP_MossgraveGameMode.BP_MossgraveGameMode_C");
	const TCHAR* const EnemyClassPath = TEXT("/Game/Enemies/Blueprints/BP_Enemy.BP_Enemy_C");
	constexpr double StandingZ = 100.0;
	constexpr uint32 Seed = 20240702u;
	// Under the light attack's 10, so that each swing that meets an enemy kills it.
	constexpr float EnemyHealth = 5.f;
	// A swing a second, pressed on one frame and let go on the next: slow enough that enemies come within
	// their own reach of the player between its swings.
	constexpr int64 AttackEveryFrames = 60;
	// The player walks for a part of every cycle and stands to fight for the rest, so that the enemies it
	// passes catch it up.
	constexpr int64 WalkCycleFrames = 240;
	constexpr int64 WalkFrames = 30;
	// The mouse held to one side turns the walking player round a circle of a few cells.
	const FVector TurnValue(0.5, 0.0, 0.0);
	constexpr double PlayerCircleRadius = 900.0;
	// Long enough for the enemies near the player to have seen it, come up to it and swung.
	constexpr int32 WarmUpFrames = 120;
	constexpr int64 TimedFrames = 600;

	// Why the game's content is not there to fight with, when it is not.
	std::string& ContentProblem()
	{
		static std::string Problem;
		return Problem;
	}

	template <class T>
	T* PropertyValue(UObject& Object, const TCHAR* Name)
	{
		FProperty* Property = Object.GetClass()->FindPropertyByName(FName(Name));
		return Property ? Property->ContainerPtrToValuePtr<T>(&Object) : nullptr;
	}

	// Counts the damage records: those of the player are the enemies' strikes on it.
	class FStrikeCounter : public IGameEventSink
	{
	public:
		FString PlayerPath;
		int64 StrikesOnPlayer = 0;
		int64 StrikesOnEnemies = 0;

		void Receive(const FGameEventRecord& Record) override
		{
			(Record.Source == PlayerPath ? StrikesOnPlayer : StrikesOnEnemies)++;
		}
		bool WantsCategory(FName Category) const override { return Category == DamageCategory; }

	private:
		const FName DamageCategory{TEXT("Damage")};
	};

	struct FCell
	{
		AActor* First = nullptr;
		AActor* Second = nullptr;
		FVector Centre = FVector::ZeroVector;
		FRotator Facing = FRotator::ZeroRotator;
		TWeakObjectPtr<AEnemy> Enemy;
	};

	struct FArena
	{
		UClass* EnemyClass = nullptr;
		std::vector<FCell> Cells;
		FVector Centre = FVector::ZeroVector;
		int64 EnemiesSpawned = 0;
		int64 EnemiesKilled = 0;
		int64 PickupsDropped = 0;
		int64 PickupsCollected = 0;
	};

	// After its begin play, which fills its health from its defaults.
	void Weaken(AEnemy& Enemy)
	{
		UAttributeComponent** Attributes = PropertyValue<UAttributeComponent*>(Enemy, TEXT("Attributes"));
		check(Attributes && *Attributes);
		(*Attributes)->SetHealthValue(EnemyHealth);
	}

	AEnemy* SpawnEnemy(UWorld& World, FArena& Arena, FCell& Cell)
	{
		// As a placed enemy takes its patrol points before it registers; a spawned one is possessed too.
		FActorSpawnParameters Parameters;
		Parameters.bDeferConstruction = true;
		AEnemy* Enemy = World.SpawnActor<AEnemy>(Arena.EnemyClass, Cell.Centre, Cell.Facing, Parameters);
		check(Enemy);
		Enemy->AutoPossessAI = EAutoPossessAI::PlacedInWorldOrSpawned;
		*PropertyValue<AActor*>(*Enemy, TEXT("PatrolTarget")) = Cell.First;
		*PropertyValue<TArray<AActor*>>(*Enemy, TEXT("PatrolTargets")) = TArray<AActor*>{Cell.First, Cell.Second};
		Enemy->FinishSpawning(FTransform(Cell.Facing, Cell.Centre));
		if (World.HasBegunPlay())
		{
			Weaken(*Enemy);
		}
		Cell.Enemy = Enemy;
		++Arena.EnemiesSpawned;
		return Enemy;
	}

	void PlaceArena(UWorld& World, int32 Count, FArena& OutArena)
	{
		const FPatrolArenaLayout Layout = FPatrolArenaLayout::Place(World, Count, StandingZ, Seed);
		OutArena.Centre = Layout.Centre;
		// The arena's walls, round the spare cell at its edge.
		for (int32 Side = 0; Side < 4; ++Side)
		{
			const FVector Out = Side == 0 ? FVector(1, 0, 0) : Side == 1 ? FVector(-1, 0, 0) : Side == 2 ? FVector(0, 1, 0) : FVector(0, -1, 0);
			const FVector HalfSize = Side < 2 ? FVector(20.0, Layout.Reach, 150.0) : FVector(Layout.Reach, 20.0, 150.0);
			SpawnBenchBox(World, OutArena.Centre + Out * Layout.Reach + FVector(0.0, 0.0, 150.0), HalfSize);
		}
		World.SpawnActor<APlayerStart>(OutArena.Centre + FVector(PlayerCircleRadius, 0.0, StandingZ), FRotator(0.0, 90.0, 0.0));

		OutArena.Cells.resize(Layout.Cells.size());
		for (size_t Index = 0; Index < Layout.Cells.size(); ++Index)
		{
			FCell& Cell = OutArena.Cells[Index];
			Cell.First = Layout.Cells[Index].First;
			Cell.Second = Layout.Cells[Index].Second;
			Cell.Centre = Layout.Cells[Index].Centre;
			// Facing the middle, where the player walks, so that those it comes near see it.
			const FVector Inward = OutArena.Centre - Cell.Centre;
			Cell.Facing = FRotator(0.0, FMath::RadiansToDegrees(std::atan2(Inward.Y, Inward.X)), 0.0);
			// The middle cell is the player's.
			if (FVector::Dist2D(Cell.Centre, OutArena.Centre) > FPatrolArenaLayout::CellSize)
			{
				SpawnEnemy(World, OutArena, Cell);
			}
		}
	}

	// Dead enemies' cells get new ones; their drops, found among the world's actors, go onto the player.
	void ReplaceTheDead(UWorld& World, FArena& Arena, ATestCharacter& Player, benchmark::State* Timed)
	{
		// The benchmark's own bookkeeping is not the game's cost.
		if (Timed)
		{
			Timed->PauseTiming();
		}
		std::vector<FCell*> Emptied;
		for (FCell& Cell : Arena.Cells)
		{
			AEnemy* Enemy = Cell.Enemy.Get();
			// Death sets a life span; a later damage call may move a corpse out of its dead state.
			if (Enemy && (Enemy->IsDead() || Enemy->GetLifeSpan() > 0.f))
			{
				Emptied.push_back(&Cell);
			}
		}
		std::vector<APickups*> Drops;
		if (!Emptied.empty())
		{
			for (AActor* Actor : World.GetActors())
			{
				APickups* Pickup = Cast<APickups>(Actor);
				if (Pickup && !Pickup->IsActorBeingDestroyed())
				{
					Drops.push_back(Pickup);
				}
			}
		}
		if (Timed)
		{
			Timed->ResumeTiming();
		}

		for (FCell* Cell : Emptied)
		{
			++Arena.EnemiesKilled;
			SpawnEnemy(World, Arena, *Cell);
		}
		for (APickups* Pickup : Drops)
		{
			++Arena.PickupsDropped;
			Pickup->SetActorLocation(Player.GetActorLocation());
			Arena.PickupsCollected += Pickup->IsActorBeingDestroyed() ? 1 : 0;
		}
	}

	void FightingArena(benchmark::State& State)
	{
		if (!ContentProblem().empty())
		{
			State.SkipWithError(ContentProblem().c_str());
			return;
		}
		const int32 Count = static_cast<int32>(State.range(0));
		UClass* GameMode = LoadClass<AGameModeBase>(nullptr, GameModePath);
		FArena Arena;
		Arena.EnemyClass = LoadClass<AEnemy>(nullptr, EnemyClassPath);
		if (!GameMode || !Arena.EnemyClass)
		{
			State.SkipWithError(TCHAR_TO_UTF8(*FString::Printf(TEXT("%s: no such class"), GameMode ? EnemyClassPath : GameModePath)));
			return;
		}

		FMath::RandInit(static_cast<int32>(Seed));
		FWorldDriver Driver(UWorld::CreateWorld(EWorldType::Game, false), FBenchmarkWorld::FrameSeconds);
		UWorld& World = *Driver.GetWorld();
		FStrikeCounter& Strikes = FGameEventLog::AttachSink(World, std::make_unique<FStrikeCounter>());
		FString StartError;
		const bool bStarted =
			Driver.StartPlay(GameMode, [Count, &Arena](UWorld& Level) { PlaceArena(Level, Count, Arena); }, StartError);
		APlayerController* Controller = World.GetFirstPlayerController();
		ATestCharacter* Player = Controller ? Cast<ATestCharacter>(Controller->GetPawn()) : nullptr;
		UObject** Overlay = Player ? PropertyValue<UObject*>(*Player, TEXT("GameOverlay")) : nullptr;
		if (!bStarted || !Player || !Player->EquippedWeapon || !Overlay || !*Overlay)
		{
			State.SkipWithError(bStarted ? "the game mode gave no armed player with its HUD overlay" : TCHAR_TO_UTF8(*StartError));
			World.DestroyWorld(false);
			return;
		}
		for (const FCell& Cell : Arena.Cells)
		{
			if (AEnemy* Enemy = Cell.Enemy.Get())
			{
				Weaken(*Enemy);
			}
		}
		Strikes.PlayerPath = Player->GetPathName();
		Player->bShouldgetHit = false;

		int64 Frame = 0;
		const auto PlayOneFrame = [&](benchmark::State* Timed)
		{
			if (Frame % WalkCycleFrames == 0)
			{
				Driver.PressKey(EKeys::W);
				Driver.SetAxisValue(EKeys::Mouse2D, TurnValue);
			}
			else if (Frame % WalkCycleFrames == WalkFrames)
			{
				Driver.ReleaseKey(EKeys::W);
				Driver.SetAxisValue(EKeys::Mouse2D, FVector::ZeroVector);
			}
			if (Frame % AttackEveryFrames == 0)
			{
				Driver.PressKey(EKeys::LeftMouseButton);
			}
			else if (Frame % AttackEveryFrames == 1)
			{
				Driver.ReleaseKey(EKeys::LeftMouseButton);
			}
			ReplaceTheDead(World, Arena, *Player, Timed);
			Driver.StepFixed(1);
			++Frame;
		};
		for (int32 Warm = 0; Warm < WarmUpFrames; ++Warm)
		{
			PlayOneFrame(nullptr);
		}
		// Every cell but the player's few in the middle.
		const int32 Population = static_cast<int32>(std::count_if(Arena.Cells.begin(), Arena.Cells.end(), [](const FCell& Cell) { return Cell.Enemy.IsValid(); }));
		const int64 StrikesBefore = Strikes.StrikesOnPlayer;
		const int64 KilledBefore = Arena.EnemiesKilled;
		const int64 CollectedBefore = Arena.PickupsCollected;
		for (auto _ : State)
		{
			PlayOneFrame(&State);
		}

		const int64 StrikesOnPlayer = Strikes.StrikesOnPlayer - StrikesBefore;
		const int64 Killed = Arena.EnemiesKilled - KilledBefore;
		const int64 Collected = Arena.PickupsCollected - CollectedBefore;
		int32 Living = 0;
		int32 Chasing = 0;
		for (const FCell& Cell : Arena.Cells)
		{
			const AEnemy* Enemy = Cell.Enemy.Get();
			Living += Enemy && !Enemy->IsActorBeingDestroyed() ? 1 : 0;
			Chasing += Enemy && Enemy->GetController() && FVector::Dist2D(Enemy->GetActorLocation(), Cell.Centre) > FPatrolArenaLayout::CellSize ? 1 : 0;
		}
		if (Player->IsActorBeingDestroyed() || Player->bDead)
		{
			State.SkipWithError("the player died");
		}
		else if (StrikesOnPlayer == 0 || Killed == 0 || Collected == 0)
		{
			State.SkipWithError(TCHAR_TO_UTF8(*FString::Printf(TEXT("no fight: %lld strikes on the player, %lld enemies killed, %lld pickups collected"),
				static_cast<long long>(StrikesOnPlayer), static_cast<long long>(Killed), static_cast<long long>(Collected))));
		}
		else if (Living != Population)
		{
			State.SkipWithError("the population did not stay at its size");
		}
		State.counters["per enemy"] =
			benchmark::Counter(static_cast<double>(Population), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
		State.counters["enemies"] = static_cast<double>(Population);
		State.counters["strikes on player"] = static_cast<double>(StrikesOnPlayer);
		State.counters["killed"] = static_cast<double>(Killed);
		State.counters["pickups"] = static_cast<double>(Collected);
		State.counters["off post"] = static_cast<double>(Chasing);
		World.DestroyWorld(false);
	}
}

void MountArenaContent(const char* ProjectDir)
{
	const FString Project = UTF8_TO_TCHAR(ProjectDir);
	TArray<FContentError> Errors;
	FContentLoader::Get().Mount(TEXT("/Game/"), Project / TEXT("Content"), Errors);
	for (const FContentError& Error : Errors)
	{
		ContentProblem() += std::string(ContentProblem().empty() ? "" : "; ") + TCHAR_TO_UTF8(*Error.ToString());
	}
	// The player's enhanced input comes with the project's input configuration, read from its folder.
	FPaths::SetProjectFilePath(Project / TEXT("Mossgrave.uproject"));
}

void RegisterArenaBenchmarks()
{
	benchmark::RegisterBenchmark("Arena/Fighting", FightingArena)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(TimedFrames);
}
