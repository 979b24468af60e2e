#pragma once

#include "CoreMinimal.h"
#include "SoakTally.h"
#include "UObject/WeakObjectPtr.h"
#include <memory>

class AActor;
class AEnemy;
class APickups;
class ASoakCollector;
class ATestCharacter;
class AWeapon;
class FGameEventTally;
class FWorldDriver;
class UClass;
class UWorld;

// The soak level in play: the game's player stands in the middle of a floor with a navigation mesh,
// enemies are spawned through the world a few at a time, possessed by their AI controllers: half round the
// player, which they see and fight, half at their patrol points with their backs to it, where they patrol
// on until they are hit and turn on it. Each is hit twice with the player's weapon as the cause (the
// weapon's damage call, then its hit call) and dies of the second, which every other time is a swing of the
// player's sword with the enemy on its blade. Half of the pickups that they drop are collected, the other
// half destroyed. The population stays the same however long it runs.
class FSoakArena
{
public:
	static constexpr int32 Population = 8;
	static constexpr int32 SpawnGapFrames = 12;
	static constexpr int32 FirstHitAge = 90;
	static constexpr int32 KillAge = 180;
	static constexpr int32 PickupWaitFrames = 30;
	// The enemy takes each hit twice: the first leaves 20 of 100, which the player's light attack (10) or the
	// second hit finishes.
	static constexpr float FirstHitDamage = 40.f;
	static constexpr float KillingHitDamage = 25.f;
	// Death's life span is 4 s; a few frames more for the timer.
	static constexpr double LifeSpanSeconds = 4.0;

	// The level loaded and play started, or null with every error.
	static std::unique_ptr<FSoakArena> Start(const FString& LevelPath, int32 Seed, TArray<FString>& OutErrors);
	~FSoakArena();

	FSoakArena(const FSoakArena&) = delete;
	FSoakArena& operator=(const FSoakArena&) = delete;

	// One frame: the spawns, hits, kills and pickups that are due, then the world's tick.
	void Step();

	UWorld* GetWorld() const;
	int64 GetFrame() const { return Frame; }
	const FSoakTally& GetTally() const { return Tally; }
	// What did not go as the game does it (an enemy not possessed, not dead of the killing hit, not gone
	// after its life span, a pickup not collected); the run fails when there is any.
	const TArray<FString>& GetProblems() const { return Problems; }
	int64 GetProblemCount() const { return ProblemCount; }
	// What a player would have seen and heard, by category of the world's event log ("Montage 1234").
	FString DescribeEvents() const;

private:
	struct FLiveEnemy
	{
		TWeakObjectPtr<AEnemy> Enemy;
		int64 SpawnFrame = 0;
	};
	struct FDyingEnemy
	{
		TWeakObjectPtr<AEnemy> Enemy;
		int64 GoneByFrame = 0;
	};
	struct FPendingPickup
	{
		TWeakObjectPtr<APickups> Pickup;
		int64 DueFrame = 0;
		bool bCollect = false;
	};

	FSoakArena(UWorld* InWorld, float FixedDeltaSeconds);

	bool FindLevelActors(TArray<FString>& OutErrors);
	void SpawnEnemy();
	void Hit(AEnemy& Enemy, float Damage);
	// True when the player's sword killed the enemy.
	bool Swing(AEnemy& Enemy);
	void Kill(AEnemy& Enemy);
	static bool HasDied(AEnemy& Enemy);
	// The pickups the player holds, of all four kinds.
	int64 CountPlayersPickups();
	void TrackDrops();
	void HandlePickup(const FPendingPickup& Pending);
	void CheckDying();
	void AddProblem(const FString& Problem);

	std::unique_ptr<FWorldDriver> Driver;
	// Owned by the world, which counts its event records into it.
	const FGameEventTally* Events = nullptr;
	UClass* EnemyClass = nullptr;
	TWeakObjectPtr<ATestCharacter> Player;
	TWeakObjectPtr<ASoakCollector> Collector;
	TArray<AActor*> PatrolPoints;
	TArray<FLiveEnemy> Living;
	TArray<FDyingEnemy> Dying;
	TArray<FPendingPickup> Pickups;
	FSoakTally Tally;
	TArray<FString> Problems;
	int64 ProblemCount = 0;
	int64 Frame = 0;
	int64 PickupsHandedOut = 0;
};
