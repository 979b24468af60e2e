// The built runner as a user runs it: what it prints and its exit code.
#include "RunnerProcess.h"
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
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
	// The placed sparring partner is possessed by an AI controller; the player's pawn is not. The crate's drop
	// has been collected by the player standing under it.
	EXPECT_NE(Run.Output.find("actors (18): AIController 1, BP_BackviewCharacter_C 1, BP_BreakableCrate_C 1"), std::string::npos) << Run.Output;
	EXPECT_NE(Run.Output.find("BP_SparringPartner_C 1, BP_Sword_C 3"), std::string::npos) << Run.Output;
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

// The demo as the README's first command plays it: the opening swing strikes, its sword's hit effects play,
// and the input script makes the player jump, turn and walk.
TEST(RunnerCommandLine, TheDemoStrikesAndItsScriptJumpsTurnsAndWalksThePlayer)
{
	const std::string Log = OutputDir + "/Demo.jsonl";
	std::remove(Log.c_str());
	const FRunnerRun Run = RunRunner("play --log '" + Log + "'");
	ASSERT_EQ(Run.ExitCode, 0) << Run.Output;
	std::vector<std::string> Movement;
	int Damage = 0;
	int HitEffects = 0;
	double WalkStartX = 0.0;
	double StopX = 0.0;
	std::istringstream Lines(ReadFile(Log));
	for (std::string Line; std::getline(Lines, Line);)
	{
		const nlohmann::json Record = nlohmann::json::parse(Line);
		const std::string Kind = Record.at("kind");
		const std::string Actor = Record.at("actor");
		if (Kind == "Movement" && Actor.find("BP_BackviewCharacter_C") != std::string::npos)
		{
			const std::string Text = Record.at("values").at("text");
			Movement.push_back(Text);
			(Text == "Start walking" ? WalkStartX : StopX) = Record.at("values").at("location").at("X");
		}
		Damage += Kind == "Damage" ? 1 : 0;
		HitEffects += Kind == "Particles" && Actor.find("BP_Sword_C") != std::string::npos ? 1 : 0;
	}
	EXPECT_EQ(Damage, 2) << "the crate and the sparring partner";
	EXPECT_EQ(HitEffects, 2) << "the sword's field event at each strike";
	EXPECT_EQ(Movement, (std::vector<std::string>{"Jump", "Land", "Start walking", "Stop"}));
	// It faced +Y at the start; turned by the mouse, W walks it toward -X.
	EXPECT_LT(StopX, WalkStartX - 100.0);
}
