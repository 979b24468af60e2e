// The built runner as a user runs it: what it prints and its exit code.
#include "RunnerProcess.h"
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

namespace
{
	const std::string BadProject = MOSSGRAVE_BAD_PROJECT_DIR;
	const std::string BadInputProject = MOSSGRAVE_BAD_INPUT_PROJECT_DIR;
	const std::string OutputDir = MOSSGRAVE_TEST_OUTPUT_DIR;

	std::string ReadFile(const std::string& Filename)
	{
		std::ifstream File(Filename, std::ios::binary);
		std::ostringstream Text;
		Text << File.rdbuf();
		return Text.str();
	}

	struct FBadCommandLine
	{
		const char* Label;
		std::string Arguments;
		int ExitCode;
		std::vector<std::string> Messages;
	};
}

TEST(RunnerCommandLine, BadCommandLinesAndLevelsAreErrorsThatSayWhy)
{
	const std::vector<FBadCommandLine> Cases = {
		{"no use given", "", 2, {"mossgrave: give --list-package PACKAGE or play"}},
		{"both uses", "--list-package /Script/Mossgrave play", 2, {"--list-package and play are separate uses"}},
		{"negative frames", "play --frames -1", 2, {"mossgrave play: --frames: -1 is not a frame count (0 to 2147483647)"}},
		{"zero fps", "play --fps 0", 2, {"mossgrave play: --fps: 0 is not a frame rate (1 to 1000 frames per second)"}},
		{"every bad value at once", "play --fps -5 --frames -2 --seed 4294967296", 2,
			{"--fps: -5 is not a frame rate", "--frames: -2 is not a frame count", "--seed: 4294967296 is out of range",
				"nothing played (3 errors)"}},
		{"frames not a number", "play --frames many", 2, {"mossgrave: Could not convert: --frames = many"}},
		{"fps without a value", "play --fps", 2, {"--fps"}},
		{"two levels", "play /Game/Maps/Arena /Game/Maps/Arena", 2, {"mossgrave: The following argument was not expected: /Game/Maps/Arena"}},
		{"unwritable log", "play --frames 1 --log /nonexistent-folder/play.jsonl", 2,
			{"mossgrave play: --log: cannot write the event log to '/nonexistent-folder/play.jsonl': No such file or directory"}},
		{"no such level", "play /Game/Maps/Nowhere", 1,
			{"mossgrave play: /Game/Maps/Nowhere:: no content file is mounted for this package", "nothing played (1 error)"}},
		{"a package that is no level", "play /Game/Audio/S_Swing", 1, {"Content/Audio/S_Swing.json:: '/Game/Audio/S_Swing' is no level"}},
		{"no such project", "play --project /nonexistent-project", 1,
			{"/nonexistent-project/Content:: no such content folder", "/nonexistent-project/Config/DefaultEngine.ini: the file cannot be read"}},
		{"a level with bad content, every error named", "play --project '" + BadProject + "'", 1,
			{"mossgrave play: " + BadProject + "/Content/Maps/Broken.json:/actors/0/class: no such class: '/Script/Mossgrave.NoSuchActor'",
				"mossgrave play: " + BadProject
					+ "/Content/Maps/Broken.json:/actors/1/properties/NoSuchProperty: unknown name: AWeapon has no property 'NoSuchProperty'",
				"nothing played (2 errors)"}},
		{"a bad input setting, its file and key named", "play --project '" + BadInputProject + "'", 1,
			{"mossgrave play: " + BadInputProject
					+ "/Config/DefaultInput.ini: [/Script/Engine.InputSettings] DefaultInputComponentClass: no input component class "
					  "'/Script/EnhancedInput.NoSuchInputComponent'",
				"nothing played (1 error)"}},
	};
	for (const FBadCommandLine& Case : Cases)
	{
		const FRunnerRun Run = RunRunner(Case.Arguments);
		EXPECT_EQ(Run.ExitCode, Case.ExitCode) << Case.Label << "\n" << Run.Output;
		for (const std::string& Message : Case.Messages)
		{
			EXPECT_NE(Run.Output.find(Message), std::string::npos) << Case.Label << ": no '" << Message << "' in\n" << Run.Output;
		}
		EXPECT_EQ(Run.Output.find("played /Game"), std::string::npos) << Case.Label << ": a summary after an error\n" << Run.Output;
	}
}

TEST(RunnerCommandLine, PlaysTheDefaultMapAndSummarisesIt)
{
	const FRunnerRun Run = RunRunner("play --frames 30 --fps 30");
	ASSERT_EQ(Run.ExitCode, 0) << Run.Output;
	EXPECT_NE(Run.Output.find("played /Game/Maps/Arena.Arena: 30 frames at 30 fps, world time 1.000 s, seed 1"), std::string::npos) << Run.Output;
	EXPECT_NE(Run.Output.find("player pawn: /Game/Backview/Blueprints/BP_BackviewCharacter.BP_BackviewCharacter_C"), std::string::npos) << Run.Output;
	// The placed sparring partner is possessed by an AI controller and each enemy by the enemy controller
	// Blueprint; the player's pawn is not. Each enemy carries a cleaver. The crate's drop has been collected by
	// the player standing under it.
	EXPECT_NE(Run.Output.find("actors (38): AIController 1, BP_BackviewCharacter_C 1, BP_BreakableCrate_C 1, BP_Cleaver_C 3, "
							  "BP_EnemyController_C 3, BP_EnemyHeavy_C 1, BP_EnemyInvinsable_C 1, BP_Enemy_C 1"),
		std::string::npos)
		<< Run.Output;
	EXPECT_NE(Run.Output.find("BP_PatrolPoint_C 6"), std::string::npos) << Run.Output;
	EXPECT_NE(Run.Output.find("BP_SparringPartner_C 1, BP_Sword_C 3, NavMeshBoundsVolume 1"), std::string::npos) << Run.Output;
	EXPECT_NE(Run.Output.find("frame 30/30"), std::string::npos) << "the last progress line\n" << Run.Output;
}

TEST(RunnerCommandLine, OneLevelAndSeedWriteTheSameLogEveryTime)
{
	const std::string First = OutputDir + "/SameSeedFirst.jsonl";
	const std::string Second = OutputDir + "/SameSeedSecond.jsonl";
	for (const std::string& Log : {First, Second})
	{
		std::remove(Log.c_str());
		const FRunnerRun Run = RunRunner("play /Game/Maps/Arena.Arena --seed 1234 --frames 150 --log '" + Log + "'");
		ASSERT_EQ(Run.ExitCode, 0) << Run.Output;
	}
	const std::string FirstLog = ReadFile(First);
	EXPECT_NE(FirstLog.find("\"kind\":\"Spawn\""), std::string::npos) << FirstLog;
	EXPECT_EQ(FirstLog, ReadFile(Second));
}

namespace
{
	// One record of the demo's event log, with its actor's short name.
	struct FDemoRecord
	{
		int64_t Frame = 0;
		std::string Kind;
		std::string Name;
		std::string Text;
	};

	std::vector<FDemoRecord> ReadDemoLog(const std::string& Filename)
	{
		std::vector<FDemoRecord> Records;
		std::istringstream Lines(ReadFile(Filename));
		for (std::string Line; std::getline(Lines, Line);)
		{
			const nlohmann::json Record = nlohmann::json::parse(Line);
			const std::string Actor = Record.at("actor").is_null() ? std::string() : std::string(Record.at("actor"));
			Records.push_back({Record.at("frame"), Record.at("kind"), Actor.substr(Actor.rfind(':') + 1), Record.at("values").at("text")});
		}
		return Records;
	}

	bool StartsWith(const std::string& Text, const std::string& Prefix)
	{
		return Text.compare(0, Prefix.size(), Prefix) == 0;
	}

	// The number a "Name 0.75" bar record or a "Name \"2\"" count record shows.
	double ShownValue(const std::string& Text)
	{
		std::string Value = Text.substr(Text.rfind(' ') + 1);
		Value.erase(std::remove(Value.begin(), Value.end(), '"'), Value.end());
		return std::stod(Value);
	}
}

// The demo as the README's first command plays it: the opening swing strikes the crate and the sparring
// partner; the input script fights the yard's enemy with a heavy attack, a parry and the light combo until it
// falls, dodges, walks over the placed pickups, eats peanuts and drinks vodka, then beer for the fight in the
// south and rum for the heavy one behind the north wall. Every enemy dies and drops its pickups, which the
// player collects; each drink's effect starts and runs out; the player lives.
TEST(RunnerCommandLine, TheDemoFightsEveryEnemyToItsDeathCollectsTheDropsAndUsesEachConsumable)
{
	const std::string Log = OutputDir + "/Demo.jsonl";
	std::remove(Log.c_str());
	const FRunnerRun Run = RunRunner("play --log '" + Log + "'");
	ASSERT_EQ(Run.ExitCode, 0) << Run.Output;
	EXPECT_NE(Run.Output.find("6000 frames at 60 fps, world time 100.000 s"), std::string::npos) << Run.Output;
	EXPECT_NE(Run.Output.find("input script: finished ("), std::string::npos) << Run.Output;
	const std::vector<FDemoRecord> Records = ReadDemoLog(Log);
	const std::string Player = "BP_BackviewCharacter_C_0";

	std::vector<std::string> Sections;
	std::vector<std::string> Struck;
	std::map<std::string, std::vector<double>> Shown;
	std::vector<std::string> Drops;
	std::vector<std::string> Destroyed;
	std::vector<std::pair<int64_t, std::string>> YardAttacks;
	std::vector<std::string> Dead;
	int TurnsOnCollision = 0;
	// Frames of the heal and of each drink's countdown starting, and the bar values seen there.
	std::vector<int64_t> Heals;
	std::vector<int64_t> Drinks;
	for (const FDemoRecord& Record : Records)
	{
		if (Record.Kind == "Montage" && Record.Name == Player && StartsWith(Record.Text, "Section "))
		{
			Sections.push_back(Record.Text.substr(8));
		}
		TurnsOnCollision += Record.Kind == "Montage" && Record.Name == Player && Record.Text == "Notify AM_Dodge TurnOnCollision" ? 1 : 0;
		if (Record.Kind == "Damage" && StartsWith(Record.Name, "Enemy_"))
		{
			Struck.push_back(Record.Name + " " + Record.Text);
		}
		if (Record.Kind == "ProgressBar" || Record.Kind == "TextBlock")
		{
			Shown[Record.Text.substr(0, Record.Text.find(' '))].push_back(ShownValue(Record.Text));
		}
		if (Record.Kind == "Spawn" && Record.Frame > 0 && StartsWith(Record.Text, "BP_Pickup_"))
		{
			Drops.push_back(Record.Name);
		}
		if (Record.Kind == "Destroy")
		{
			Destroyed.push_back(Record.Name);
		}
		if (Record.Kind == "Montage" && Record.Name == "Enemy_Yard" && StartsWith(Record.Text, "Section AM_EnemyAttack "))
		{
			YardAttacks.emplace_back(Record.Frame, Record.Text.substr(Record.Text.rfind(' ') + 1));
		}
		if (Record.Kind == "Montage" && StartsWith(Record.Text, "Section AM_EnemyDeath "))
		{
			Dead.push_back(Record.Name);
		}
		if (Record.Kind == "Sound" && Record.Name == Player && (Record.Text == "S_Heal" || Record.Text == "S_DrinkTimer"))
		{
			(Record.Text == "S_Heal" ? Heals : Drinks).push_back(Record.Frame);
		}
	}

	// The light combo's four steps in a row, and the other moves' sections.
	const std::vector<std::string> Combo = {"AM_ComboNoMotion Attack1", "AM_ComboNoMotion Attack2", "AM_ComboNoMotion Attack3", "AM_ComboNoMotion Attack5"};
	EXPECT_NE(std::search(Sections.begin(), Sections.end(), Combo.begin(), Combo.end()), Sections.end());
	const auto Played = [&Sections](const std::vector<std::string>& AnyOf) {
		return std::any_of(Sections.begin(), Sections.end(), [&AnyOf](const std::string& Section) { return std::count(AnyOf.begin(), AnyOf.end(), Section) > 0; });
	};
	EXPECT_TRUE(Played({"AM_HeavyNoMotion Slam", "AM_HeavyNoMotion Sweep"})) << "the heavy attack";
	EXPECT_TRUE(Played({"AM_Parry ParryHigh", "AM_Parry ParryLow"})) << "the parry";
	EXPECT_TRUE(Played({"AM_Dodge DodgeBack", "AM_Dodge DodgeLeft", "AM_Dodge DodgeRight"})) << "the dodge";
	EXPECT_EQ(TurnsOnCollision, 1) << "the dodge's end turns the mesh's collision back on";
	EXPECT_TRUE(Played({"AM_Great PowerUp"})) << "the rum";
	EXPECT_TRUE(Played({"AM_Great LightNoMotion"})) << "the rum's light attack";
	// The sword deals the light attack's damage and the heavy's, which the combo's fourth step deals too; the
	// rum weapon twice the light.
	for (const char* Hit : {"Enemy_Yard 30.0 from BP_Sword_C_0", "Enemy_South 10.0 from BP_Sword_C_0", "Enemy_South 30.0 from BP_Sword_C_0",
			 "Enemy_Behind 20.0 from BP_RumBlade_C_0"})
	{
		EXPECT_GT(std::count(Struck.begin(), Struck.end(), Hit), 0) << Hit;
	}

	// Every enemy dies once, its body goes after its life span, and its drops (two of the heavy one's, one of
	// each other's, one of the crate's) are collected.
	std::sort(Dead.begin(), Dead.end());
	EXPECT_EQ(Dead, (std::vector<std::string>{"Enemy_Behind", "Enemy_South", "Enemy_Yard"}));
	for (const std::string& Enemy : Dead)
	{
		EXPECT_EQ(std::count(Destroyed.begin(), Destroyed.end(), Enemy), 1) << Enemy;
	}
	EXPECT_EQ(Drops.size(), 5u);
	for (const std::string& Drop : Drops)
	{
		EXPECT_EQ(std::count(Destroyed.begin(), Destroyed.end(), Drop), 1) << Drop << " is collected";
	}
	for (const char* Placed : {"Pickup_Peanuts", "Pickup_Vodka", "Pickup_Rum", "Pickup_Beer"})
	{
		EXPECT_EQ(std::count(Destroyed.begin(), Destroyed.end(), Placed), 1) << Placed << " is collected";
	}

	// Each count on the overlay goes up by one per pickup collected and down by one when it is used, once each.
	for (const char* Count : {"PeanutsCount", "VodkaCount", "BeerCount", "RumCount"})
	{
		SCOPED_TRACE(Count);
		const std::vector<double>& Values = Shown[Count];
		ASSERT_FALSE(Values.empty());
		int Used = 0;
		double Before = 0.0;
		for (const double Value : Values)
		{
			EXPECT_TRUE(Value == Before + 1.0 || Value == Before - 1.0) << Before << " to " << Value;
			Used += Value < Before ? 1 : 0;
			Before = Value;
		}
		EXPECT_EQ(Used, 1);
	}
	// The peanut heals: the health bar rises at that frame. The player ends the fight alive.
	ASSERT_EQ(Heals.size(), 1u);
	const std::vector<double>& Health = Shown["HealthProgressBar"];
	ASSERT_GE(Health.size(), 2u);
	EXPECT_GT(Health.back(), 0.0);
	const bool bHealed = std::any_of(Records.begin(), Records.end(),
		[&Heals](const FDemoRecord& Record) { return Record.Frame == Heals[0] && StartsWith(Record.Text, "HealthProgressBar "); });
	EXPECT_TRUE(bHealed) << "the health bar is set as the peanut heals";
	// Three drinks, each starting its countdown at full and running it out to 0 before the next begins; each
	// gives stamina, and the rum's end puts the sword back in place of the rum weapon.
	ASSERT_EQ(Drinks.size(), 3u);
	double Lowest = 1.0;
	std::vector<double> LowestBeforeNext;
	for (const FDemoRecord& Record : Records)
	{
		if (std::count(Drinks.begin(), Drinks.end(), Record.Frame) > 0 && Record.Kind == "Sound" && Record.Text == "S_DrinkTimer" && Record.Frame > Drinks[0])
		{
			LowestBeforeNext.push_back(Lowest);
			Lowest = 1.0;
		}
		if (StartsWith(Record.Text, "CountDownProgressBar "))
		{
			Lowest = std::min(Lowest, ShownValue(Record.Text));
		}
	}
	LowestBeforeNext.push_back(Lowest);
	EXPECT_EQ(LowestBeforeNext, (std::vector<double>{0.0, 0.0, 0.0})) << "each effect runs its time out";
	const std::vector<double>& Stamina = Shown["StaminaProgressBar"];
	int Rises = 0;
	for (size_t Index = 1; Index < Stamina.size(); ++Index)
	{
		Rises += Stamina[Index] > Stamina[Index - 1] ? 1 : 0;
	}
	EXPECT_EQ(Rises, 3) << "each drink's stamina; the heavy attack and the dodge spend it";
	const auto RumBladeGone = std::find(Destroyed.begin(), Destroyed.end(), "BP_RumBlade_C_0");
	EXPECT_NE(RumBladeGone, Destroyed.end()) << "the rum weapon is put away at the rum's end";

	// The yard's enemy strikes the player, each attack two plays in one frame: "Attack1" or "Attack3", then a
	// section of the Blueprint's list.
	ASSERT_GE(YardAttacks.size(), 2u);
	ASSERT_EQ(YardAttacks.size() % 2, 0u);
	for (size_t Index = 0; Index < YardAttacks.size(); Index += 2)
	{
		EXPECT_EQ(YardAttacks[Index].first, YardAttacks[Index + 1].first);
		EXPECT_TRUE(YardAttacks[Index].second == "Attack1" || YardAttacks[Index].second == "Attack3") << YardAttacks[Index].second;
		EXPECT_TRUE(YardAttacks[Index + 1].second == "Attack1" || YardAttacks[Index + 1].second == "Attack2") << YardAttacks[Index + 1].second;
	}
}

// A recording replays the play it was made of: the runner given only the recording plays the same level,
// seed, rate and frames, and writes the same event log.
TEST(RunnerCommandLine, ARecordedPlayReplaysToTheSameEventLog)
{
	const std::string Recording = OutputDir + "/Recorded.input.jsonl";
	const std::string First = OutputDir + "/Recorded.jsonl";
	const std::string Second = OutputDir + "/Replayed.jsonl";
	for (const std::string& File : {Recording, First, Second})
	{
		std::remove(File.c_str());
	}
	const FRunnerRun Recorded = RunRunner("play --seed 7 --fps 50 --frames 160 --log '" + First + "' --record '" + Recording + "'");
	ASSERT_EQ(Recorded.ExitCode, 0) << Recorded.Output;
	EXPECT_NE(Recorded.Output.find("input recorded to " + Recording), std::string::npos) << Recorded.Output;
	const std::string Input = ReadFile(Recording);
	EXPECT_EQ(Input.rfind("{\"recording\":\"mossgrave input\",\"version\":1,\"level\":\"/Game/Maps/Arena.Arena\",\"seed\":7,\"fps\":50,\"frames\":160}\n", 0), 0u)
		<< Input;

	const FRunnerRun Replayed = RunRunner("play --replay '" + Recording + "' --log '" + Second + "'");
	ASSERT_EQ(Replayed.ExitCode, 0) << Replayed.Output;
	EXPECT_NE(Replayed.Output.find("played /Game/Maps/Arena.Arena: 160 frames at 50 fps, world time 3.200 s, seed 7"), std::string::npos) << Replayed.Output;
	EXPECT_NE(Replayed.Output.find("input: replayed from " + Recording), std::string::npos) << Replayed.Output;
	EXPECT_NE(Input.find("{\"frame\":"), std::string::npos) << "the level's script put input in\n" << Input;
	EXPECT_EQ(ReadFile(Second), ReadFile(First));
}

namespace
{
	struct FBadReplay
	{
		const char* Label;
		// The recording's lines; none for no file at all.
		std::optional<std::string> Text;
		// More arguments of the play.
		std::string Arguments;
		// What the error says after "mossgrave play: --replay: FILE".
		std::string Message;
	};
}

TEST(RunnerCommandLine, ABadOrMismatchedRecordingIsAnErrorNamingItsLineAndField)
{
	const std::string Head = R"({"recording":"mossgrave input","version":1,"level":"/Game/Maps/Arena.Arena","seed":1,"fps":60,"frames":180})" "\n";
	const auto HeaderWith = [](const std::string& Fields) { return "{\"recording\":\"mossgrave input\"," + Fields + "}\n"; };
	const std::vector<FBadReplay> Cases = {
		{"no such file", std::nullopt, "", ": the file cannot be read: No such file or directory"},
		{"an empty file", "", "", ":1:: the file is empty"},
		{"not JSON", "{\"recording\": mossgrave}\n", "", ":1:/recording: JSON syntax error at column 15"},
		{"another format", R"({"recording":"tape","version":1,"level":"/Game/Maps/Arena.Arena","seed":1,"fps":60,"frames":180})", "",
			":1:/recording: 'tape' is not a recording of this runner's ('mossgrave input')"},
		{"a later version", HeaderWith(R"("version":2,"level":"/Game/Maps/Arena.Arena","seed":1,"fps":60,"frames":180)"), "",
			":1:/version: unsupported version 2: this runner reads version 1"},
		{"no rate", HeaderWith(R"("version":1,"level":"/Game/Maps/Arena.Arena","seed":1,"frames":180)"), "", ":1:: missing field 'fps'"},
		{"a rate out of range", HeaderWith(R"("version":1,"level":"/Game/Maps/Arena.Arena","seed":1,"fps":0,"frames":180)"), "",
			":1:/fps: 0 is out of range (1 to 1000)"},
		{"frames out of order", Head + R"({"frame":10,"time":0.1,"key":"W","event":"pressed"})" "\n" R"({"frame":5,"time":0.05,"key":"W","event":"released"})", "",
			":3:/frame: frame 5 comes before the line above's (10): lines are in frame order"},
		{"a frame past the play", Head + R"({"frame":180,"time":3,"key":"W","event":"pressed"})", "",
			":2:/frame: frame 180 is not one of the play's 180 frames (0 to 179)"},
		{"an unknown key", Head + R"({"frame":1,"time":0,"key":"Q2","event":"pressed"})", "", ":2:/key: unknown key 'Q2'"},
		{"a key and a note", Head + R"({"frame":1,"time":0,"key":"W","note":"hello","event":"pressed"})", "",
			":2:: a line holds one of 'key', 'action' or 'note'"},
		{"an axis event on a button", Head + R"({"frame":1,"time":0,"key":"W","event":"axis","value":{"X":1}})", "",
			":2:/event: 'W' is a button: it is pressed or released"},
		{"an axis without its value", Head + R"({"frame":1,"time":0,"key":"Mouse2D","event":"axis"})", "", ":2:: missing field 'value'"},
		{"an unknown field", Head + R"({"frame":1,"time":0,"key":"W","event":"pressed","colour":"red"})", "", ":2:/colour: unknown field 'colour'"},
		{"an empty line", Head + "\n" + R"({"frame":1,"time":0,"key":"W","event":"pressed"})", "", ":2:: an empty line: each line is one JSON object"},
		{"an action that is not there", Head + R"({"frame":1,"time":0,"action":"/Game/Input/IA_Nope.IA_Nope","event":"pressed"})", "",
			":2:/action: no input action '/Game/Input/IA_Nope.IA_Nope'"},
		{"a rate other than the recording's", Head, "--fps 30", ":1:/fps: the recording played with --fps 60, and --fps 30 is asked for"},
		{"a seed other than the recording's", Head, "--seed 2", ":1:/seed: the recording played with --seed 1, and --seed 2 is asked for"},
		{"another level", HeaderWith(R"("version":1,"level":"/Game/Maps/Elsewhere.Elsewhere","seed":1,"fps":60,"frames":180)"), "/Game/Maps/Arena",
			":1:/level: the recording played '/Game/Maps/Elsewhere.Elsewhere', and '/Game/Maps/Arena.Arena' is asked for"},
	};
	for (size_t Index = 0; Index < Cases.size(); ++Index)
	{
		const FBadReplay& Case = Cases[Index];
		const std::string Filename = OutputDir + "/BadReplay" + std::to_string(Index) + ".jsonl";
		std::remove(Filename.c_str());
		if (Case.Text)
		{
			std::ofstream(Filename, std::ios::binary) << *Case.Text;
		}
		const FRunnerRun Run = RunRunner("play --replay '" + Filename + "' " + Case.Arguments);
		EXPECT_EQ(Run.ExitCode, 2) << Case.Label << "\n" << Run.Output;
		const std::string Expected = "mossgrave play: --replay: " + Filename + Case.Message;
		EXPECT_NE(Run.Output.find(Expected), std::string::npos) << Case.Label << ": no '" << Expected << "' in\n" << Run.Output;
		EXPECT_NE(Run.Output.find("nothing played"), std::string::npos) << Case.Label << "\n" << Run.Output;
	}

	const std::string Recording = OutputDir + "/Both.jsonl";
	std::ofstream(Recording, std::ios::binary) << Head;
	const FRunnerRun Same = RunRunner("play --replay '" + Recording + "' --record '" + Recording + "'");
	EXPECT_EQ(Same.ExitCode, 2) << Same.Output;
	EXPECT_NE(Same.Output.find("--record: '" + Recording + "' is the recording --replay reads"), std::string::npos) << Same.Output;
	const FRunnerRun Unwritable = RunRunner("play --frames 1 --record /nonexistent-folder/play.input.jsonl");
	EXPECT_EQ(Unwritable.ExitCode, 2) << Unwritable.Output;
	EXPECT_NE(Unwritable.Output.find("--record: cannot write the recording to '/nonexistent-folder/play.input.jsonl': No such file or directory"), std::string::npos)
		<< Unwritable.Output;
}
