#pragma once

#include "CoreMinimal.h"
#include "EventLogChecker.h"
#include "PlaySummary.h"
#include <map>
#include <string>
#include <vector>

// The demo level, as the runner plays it by default.
inline const TCHAR* const ArenaLevel = TEXT("/Game/Maps/Arena.Arena");

// How long the play goes on once its input script has all gone in: long enough for a drink's 10 s effect
// begun by the script's last input to end, and for a killed enemy's 4 s life span to run out.
constexpr double SettleSeconds = 11.0;
// A script that never finishes ends the play here (and fails it).
constexpr double LongestPlaySeconds = 240.0;

// What the player was after a frame, read through its reflected members.
struct FPlayerSample
{
	int32 Frame = 0;
	double Time = 0.0;
	// "EPickupState::EPS_Vodka"
	std::string PickupState;
	double MaxWalkSpeed = 0.0;
	double Health = 0.0;
	double MaxHealth = 0.0;
	double Stamina = 0.0;
	double MaxStamina = 0.0;
	// The stock: PeanutsAmmount, VodkaAmmount, BeerAmmount, RumAmmount.
	std::map<std::string, int> Counts;
};

// Something an invariant caught during the play: the first few are kept, all are counted.
struct FFaults
{
	std::vector<std::string> First;
	int64_t Count = 0;

	void Add(const std::string& Fault);
	std::string Describe() const;
};

// One play of the demo level, to its script's end and SettleSeconds beyond, with what the checks read of it.
struct FArenaRun
{
	std::string Label;
	int32 FramesPerSecond = 60;
	int32 Seed = 1;

	bool bPlayed = false;
	// Why it did not play, or did not play to its end.
	std::string Error;
	FPlaySummary Summary;
	std::string LogFilename;
	FEventLogChecker Log;

	// The level's enemies by their placed names, those of them that are heavy targets, and the player pawn's
	// name with the class names of its weapons ("BP_Sword_C").
	std::vector<std::string> Enemies;
	std::vector<std::string> HeavyTargets;
	std::string Player;
	std::vector<std::string> PlayerWeaponClasses;
	// The frame after which the input script had all gone in.
	int32 ScriptDoneFrame = -1;

	std::vector<FPlayerSample> PlayerSamples;
	// Who wielded each weapon (EquippedWeapon of a character, read each frame): "BP_Cleaver_C_0" to "Enemy_Yard".
	std::map<std::string, std::string> Wielders;
	// Health or stamina of any character outside [0, max] after a frame.
	FFaults AttributeFaults;
	// An overlap with a component that is destroyed or of a destroyed actor, after a frame.
	FFaults OverlapFaults;
	int64_t OverlapsLookedAt = 0;

	// The first frame after which each enemy's EnemyState was EES_Dead.
	std::map<std::string, int32> EnemyDeadFrame;
	// At the end: each enemy's EnemyState, or "destroyed"; the player's health.
	std::map<std::string, std::string> EnemyStateAtEnd;
	double PlayerHealthAtEnd = -1.0;
};

// Plays the demo level in this process (the engine starts once, the first time) at the rate and seed, its
// event log written to the test output folder under the label.
FArenaRun PlayArena(int32 FramesPerSecond, int32 Seed, const std::string& Label);
