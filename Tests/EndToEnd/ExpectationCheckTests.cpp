// The checks themselves, on small logs written here: each fails on the fault it is there for, with the
// records that show it, and holds on its twin without the fault.
#include "ArenaExpectations.h"
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>

namespace
{
	// One record to be written. Source is the bare name, to which RunWithLog adds a world path,
	// and X may be left out, since only the location's X can vary.
	struct FLine
	{
		int64_t Frame;
		const char* Source;
		const char* Kind;
		const char* Text;
		double X = 0.0;
	};

	// A run whose log holds the lines (at 60 fps), with the player and one enemy.
	FArenaRun RunWithLog(const char* Name, const std::vector<FLine>& Lines)
	{
		FArenaRun Run;
		Run.Label = Name;
		Run.Player = "BP_BackviewCharacter_C_0";
		Run.Enemies = {"Enemy_Yard"};
		Run.PlayerWeaponClasses = {"BP_Sword_C"};
		// The enemy's fate is fixed here, not derived from the lines: dead after frame 100 and
		// gone at the end. Logs about its death have to use frame 100 to agree with it.
		Run.EnemyStateAtEnd["Enemy_Yard"] = "destroyed";
		Run.EnemyDeadFrame["Enemy_Yard"] = 100;
		Run.LogFilename = std::string(MOSSGRAVE_TEST_OUTPUT_DIR) + "/" + Name + ".jsonl";
		{
			// The scope closes the file, and so flushes it, before Load opens it below.
			std::ofstream File(Run.LogFilename, std::ios::binary | std::ios::trunc);
			for (const FLine& Line : Lines)
			{
				char Text[512];
				// The texts go into the JSON as they are, so they must hold no quotes or
				// backslashes, and a record must fit in 512 bytes or it loses its end. The colon
				// before the source is where Load cuts the name off again.
				std::snprintf(Text, sizeof(Text),
					R"({"frame":%lld,"time":%.6f,"actor":"/Temp/Untitled_0.Untitled:%s","kind":"%s","values":{"text":"%s","location":{"X":%g,"Y":0,"Z":100}}})" "\n",
					static_cast<long long>(Line.Frame), static_cast<double>(Line.Frame) / 60.0, Line.Source, Line.Kind, Line.Text, Line.X);
				File << Text;
			}
		}
		std::string Error;
		EXPECT_TRUE(Run.Log.Load(Run.LogFilename, Error)) << Error;
		return Run;
	}

	// Runs the one expectation whose name matches exactly. The tests repeat these names as
	// literals, so renaming an expectation fails here with a message instead of passing unchecked.
	FVerdict Check(const std::vector<FArenaExpectation>& Expectations, const std::string& Name, const FArenaRun& Run)
	{
		FVerdict Verdict;
		for (const FArenaExpectation& Expectation : Expectations)
		{
			if (Name == Expectation.Name)
			{
				Expectation.Check(Run, Verdict);
				return Verdict;
			}
		}
		ADD_FAILURE() << "no expectation '" << Name << "'";
		return Verdict;
	}
}

TEST(ArenaChecks, AStrikeTwiceInOneWindowOrWithTheBoxOffIsCaughtAndShown)
{
	const std::string Windows = "no target is struck twice in one attack window";
	const FArenaRun Twice = RunWithLog("TwiceInAWindow", {
		{10, "BP_Cleaver_C_0", "Collision", "Weapon Box QueryOnly"},
		{11, "BP_BackviewCharacter_C_0", "Damage", "25.0 from BP_Cleaver_C_0"},
		{15, "BP_BackviewCharacter_C_0", "Damage", "25.0 from BP_Cleaver_C_0"},
	});
	const FVerdict Caught = Check(ArenaInvariants(), Windows, Twice);
	EXPECT_FALSE(Caught.bHeld);
	EXPECT_NE(Caught.Message.find("BP_Cleaver_C_0 strikes BP_BackviewCharacter_C_0 once in the window that line 1, frame 10"), std::string::npos) << Caught.Message;
	// The second strike is the third line of the log; the message must show it as well as the line
	// that opened the window.
	EXPECT_NE(Caught.Message.find("line 3, frame 15"), std::string::npos) << Caught.Message;

	// The wielder's notify switches the box on again while it is on: a new window, where it may strike again.
	FArenaRun Rearmed = RunWithLog("Rearmed", {
		{10, "BP_Cleaver_C_0", "Collision", "Weapon Box QueryOnly"},
		{11, "BP_BackviewCharacter_C_0", "Damage", "25.0 from BP_Cleaver_C_0"},
		{14, "Enemy_Yard", "Montage", "Notify AM_EnemyAttack SetWeaponCollisionEnabled(QueryOnly)"},
		{15, "BP_BackviewCharacter_C_0", "Damage", "25.0 from BP_Cleaver_C_0"},
	});
	Rearmed.Wielders["BP_Cleaver_C_0"] = "Enemy_Yard";
	const FVerdict Again = Check(ArenaInvariants(), Windows, Rearmed);
	EXPECT_TRUE(Again.bHeld) << Again.Message;
	// Same log, other wielder: Enemy_Yard's notify at frame 14 no longer concerns this cleaver, so
	// the strike at frame 15 falls in the window of frame 10 again.
	Rearmed.Wielders["BP_Cleaver_C_0"] = "Enemy_South";
	EXPECT_FALSE(Check(ArenaInvariants(), Windows, Rearmed).bHeld) << "another's notify opens no window of this weapon";

	// The cleaver strikes once in each of its two windows, frames 10 to 20 and from 30. The
	// sword's box record has frame 11, before its strike at 12, but stands last in the log, so the
	// check has to go by the order of the records and not by their frame numbers.
	const FArenaRun Reopened = RunWithLog("StrikeInEachWindow", {
		{10, "BP_Cleaver_C_0", "Collision", "Weapon Box QueryOnly"},
		{11, "BP_BackviewCharacter_C_0", "Damage", "25.0 from BP_Cleaver_C_0"},
		{12, "BP_BackviewCharacter_C_0", "Damage", "25.0 from BP_Sword_C_0"},
		{20, "BP_Cleaver_C_0", "Collision", "Weapon Box NoCollision"},
		{30, "BP_Cleaver_C_0", "Collision", "Weapon Box QueryOnly"},
		{31, "BP_BackviewCharacter_C_0", "Damage", "25.0 from BP_Cleaver_C_0"},
		{11, "BP_Sword_C_0", "Collision", "Weapon Box QueryOnly"},
	});
	FVerdict Held = Check(ArenaInvariants(), Windows, Reopened);
	EXPECT_FALSE(Held.bHeld) << "the sword struck before its box was on";
	EXPECT_NE(Held.Message.find("BP_Sword_C_0 strikes only while its box is on"), std::string::npos) << Held.Message;
	EXPECT_EQ(Held.Message.find("BP_Cleaver_C_0"), std::string::npos) << "one strike in each of the cleaver's windows\n" << Held.Message;
}

TEST(ArenaChecks, AKillShowsItsKillerAndTheDestroyFourSecondsLater)
{
	const std::string Killed = "the player kills every enemy, which is destroyed 4 s later";
	// Weapon is the whole text of the damage record, "25.0 from" included. The death is at frame
	// 100, so at 60 fps a destroy 4 s later falls on frame 100 + 240 = 340.
	const auto Kill = [](int64_t DestroyFrame, const char* Weapon) {
		return std::vector<FLine>{
			{100, "Enemy_Yard", "Damage", Weapon},
			{100, "Enemy_Yard", "Montage", "Section AM_EnemyDeath Death2"},
			{DestroyFrame, "Enemy_Yard", "Destroy", "BP_Enemy_C"},
		};
	};
	EXPECT_TRUE(Check(ArenaOutcome(), Killed, RunWithLog("Killed", Kill(340, "25.0 from BP_Sword_C_0"))).bHeld);
	// Frame 280 is 180 frames after the death, 3 s instead of 4.
	const FVerdict Early = Check(ArenaOutcome(), Killed, RunWithLog("DestroyedEarly", Kill(280, "25.0 from BP_Sword_C_0")));
	EXPECT_FALSE(Early.bHeld);
	EXPECT_NE(Early.Message.find("Enemy_Yard destroyed 4 s after it dies"), std::string::npos) << Early.Message;
	EXPECT_NE(Early.Message.find("line 3, frame 280"), std::string::npos) << Early.Message;
	// The timing is right here, so only the killer can fail it: BP_Cleaver_C_1 is not of
	// BP_Sword_C, the one class RunWithLog gives the player.
	const FVerdict Friendly = Check(ArenaOutcome(), Killed, RunWithLog("KilledByACleaver", Kill(340, "25.0 from BP_Cleaver_C_1")));
	EXPECT_FALSE(Friendly.bHeld);
	EXPECT_NE(Friendly.Message.find("is killed by a weapon of the player's"), std::string::npos) << Friendly.Message;
}
