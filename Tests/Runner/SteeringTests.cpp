// The input script's steering steps with the game's own player character: walking to a placed actor, to the
// nearest of a class or a tag, and facing one, through W and the mouse at 30, 60 and 144 fps; a step that
// times out; and a steered play recorded and replayed to the same event log.
#include "ContentLoader.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "GameOfThisProgram.h"
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>

namespace
{
	// The player starts at the origin facing +Y; the placed actors lie around it on the floor.
	std::string LevelWith(const std::string& Script)
	{
		return R"({ "kind": "Level", "version": 1,
			"worldSettings": {"gameMode": "/Game/Blueprints/BP_MossgraveGameMode.BP_MossgraveGameMode_C"},
			"playerStart": {"location": {"X": 0, "Y": 0, "Z": 100}, "rotation": {"Yaw": 90}},
			"actors": [
				{"name": "Floor", "class": "/Script/Engine.StaticMeshActor", "properties": {"StaticMeshComponent": {"StaticMesh": "/Game/Environment/SM_Floor"}}},
				{"name": "Post", "class": "/Script/Engine.StaticMeshActor", "location": {"X": -600, "Y": -300, "Z": 50}, "properties": {"Tags": ["Goal"]}},
				{"name": "NearPoint", "class": "/Game/Environment/BP_PatrolPoint", "location": {"X": 300, "Y": 300, "Z": 20}},
				{"name": "FarPoint", "class": "/Game/Environment/BP_PatrolPoint", "location": {"X": -800, "Y": 0, "Z": 20}}
			],
			"inputScript": )" + Script + " }";
	}

	struct FSteered
	{
		FPlaySummary Summary;
		FVector PlayerLocation = FVector::ZeroVector;
		double ViewYaw = 0.0;
	};

	FSteered PlayLevel(const TCHAR* Name, const std::string& Script, int64 FramesPerSecond, double Seconds, const FString& LogFilename = FString(),
		const FString& RecordFilename = FString(), const FString& ReplayFilename = FString())
	{
		FHeadlessGame& Game = GameOfThisProgram();
		FSteered Steered;
		TArray<FString> Errors;
		if (!Game.IsStarted() && !Game.Start(MOSSGRAVE_PROJECT_DIR, Errors))
		{
			ADD_FAILURE() << TCHAR_TO_UTF8(*FString::Join(Errors, TEXT("\n")));
			return Steered;
		}
		const FString PackagePath = FString(TEXT("/Game/SteeringTests/")) + Name;
		TArray<FContentError> LoadErrors;
		FContentLoader::Get().Unmount(PackagePath);
		if (!FContentLoader::Get().LoadPackageFromText(PackagePath, FString(TEXT("SteeringTests/")) + Name + TEXT(".json"), LevelWith(Script), LoadErrors))
		{
			ADD_FAILURE() << "the level does not load: " << (LoadErrors.IsEmpty() ? "" : TCHAR_TO_UTF8(*LoadErrors[0].ToString()));
			return Steered;
		}
		FPlayOptions Options;
		Options.ProjectDir = MOSSGRAVE_PROJECT_DIR;
		Options.LevelPath = PackagePath + TEXT(".") + Name;
		Options.FramesPerSecond = FramesPerSecond;
		Options.Frames = static_cast<int64>(Seconds * static_cast<double>(FramesPerSecond));
		Options.LogFilename = LogFilename;
		Options.RecordFilename = RecordFilename;
		Options.ReplayFilename = ReplayFilename;
		const EPlayOutcome Outcome = Game.Play(Options, Steered.Summary, Errors);
		EXPECT_EQ(Outcome, EPlayOutcome::Played) << TCHAR_TO_UTF8(*FString::Join(Errors, TEXT("\n")));
		const APlayerController* Controller = Game.GetWorld() ? Game.GetWorld()->GetFirstPlayerController() : nullptr;
		if (Controller && Controller->GetPawn())
		{
			Steered.PlayerLocation = Controller->GetPawn()->GetActorLocation();
			Steered.ViewYaw = Controller->GetControlRotation().Yaw;
		}
		return Steered;
	}

	std::string ReadFile(const FString& Filename)
	{
		std::ifstream File(TCHAR_TO_UTF8(*Filename), std::ios::binary);
		std::ostringstream Text;
		Text << File.rdbuf();
		return Text.str();
	}

	// Each world of a process has a name of its own ("/Temp/Untitled_3"); a replay in another process has the
	// recording's, one in the same process the next.
	std::string WithoutWorldName(const std::string& Log)
	{
		return std::regex_replace(Log, std::regex("/Temp/Untitled_[0-9]+\\."), "/Temp/World.");
	}

	struct FWalkCase
	{
		const char* Target;
		FVector Goal;
	};
}

TEST(Steering, WalksToTheActorItIsToldOfAndStopsWithinTheDistanceAtAnyFrameRate)
{
	// By name the far point, by class the nearer of the two, by tag the post; each starts off to the side or
	// behind the player, so the view turns before the walk leads there.
	const FWalkCase Cases[] = {
		{R"({"name": "FarPoint"})", FVector(-800.0, 0.0, 0.0)},
		{R"({"class": "/Game/Environment/BP_PatrolPoint"})", FVector(300.0, 300.0, 0.0)},
		{R"({"tag": "Goal"})", FVector(-600.0, -300.0, 0.0)},
	};
	constexpr double Within = 100.0;
	// How far a walking character slides once the key is let go.
	constexpr double Braking = 70.0;
	for (const FWalkCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Target);
		const std::string Script = std::string(R"([{"step": "walkTo", "target": )") + Case.Target + R"(, "within": 100, "timeOut": 5}])";
		TArray<FVector> Ends;
		for (const int64 FramesPerSecond : {30, 60, 144})
		{
			SCOPED_TRACE(FramesPerSecond);
			const FSteered Steered = PlayLevel(TEXT("L_Walk"), Script, FramesPerSecond, 3.0);
			EXPECT_NE(Steered.Summary.ToString().Find(TEXT("input script: finished (1 entries)")), INDEX_NONE) << TCHAR_TO_UTF8(*Steered.Summary.ToString());
			const double Distance = FVector::Dist2D(Steered.PlayerLocation, Case.Goal);
			EXPECT_LE(Distance, Within + 1.0) << "stopped short";
			EXPECT_GE(Distance, Within - Braking) << "walked past the distance";
			Ends.Add(Steered.PlayerLocation);
		}
		// The same seconds of turning and walking at each rate end in nearly the same place.
		EXPECT_LE(FVector::Dist2D(Ends[0], Ends[2]), 30.0) << "30 fps ends at " << Ends[0].X << ", " << Ends[0].Y << "; 144 fps at " << Ends[2].X << ", " << Ends[2].Y;
	}
}

TEST(Steering, FacesTheActorWithinTheToleranceAtAnyFrameRate)
{
	for (const int64 FramesPerSecond : {30, 60, 144})
	{
		SCOPED_TRACE(FramesPerSecond);
		const FSteered Steered =
			PlayLevel(TEXT("L_Face"), R"([{"step": "face", "target": {"name": "FarPoint"}, "tolerance": 2, "turnRate": 180, "timeOut": 2}])", FramesPerSecond, 1.0);
		EXPECT_TRUE(Steered.Summary.ScriptFailures.IsEmpty()) << TCHAR_TO_UTF8(*Steered.Summary.ToString());
		EXPECT_TRUE(Steered.Summary.ScriptPending.IsEmpty()) << "90 degrees at 180 a second take half a second";
		// The far point lies along -X: a yaw of 180 from the start's 90.
		EXPECT_NEAR(FMath::UnwindDegrees(Steered.ViewYaw - 180.0), 0.0, 2.0) << Steered.ViewYaw;
		EXPECT_LE(FVector::Dist2D(Steered.PlayerLocation, FVector::ZeroVector), 1.0) << "facing is no walking";
	}
}

TEST(Steering, ARepeatTurnsTheViewTowardItsTargetWhileItPressesAndGoesOnWhenThereIsNone)
{
	struct FRepeatCase
	{
		const char* Face;
		double ViewYaw;
	};
	// The far point lies along -X, a yaw of 180; nothing has the tag, so the view stays at the start's 90.
	const FRepeatCase Cases[] = {{R"({"name": "FarPoint"})", 180.0}, {R"({"tag": "Nowhere"})", 90.0}};
	for (const FRepeatCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Face);
		const std::string Script = std::string(R"([{"step": "repeat", "key": "SpaceBar", "every": 0.4, "while": {"exists": {"name": "Floor"}}, "face": )")
			+ Case.Face + R"(, "turnRate": 180, "timeOut": 1}])";
		for (const int64 FramesPerSecond : {30, 144})
		{
			SCOPED_TRACE(FramesPerSecond);
			const FString Log = FString(MOSSGRAVE_TEST_OUTPUT_DIR) / TEXT("SteeringRepeat.jsonl");
			const FSteered Steered = PlayLevel(TEXT("L_RepeatFacing"), Script, FramesPerSecond, 1.5, Log);
			EXPECT_EQ(Steered.Summary.ScriptFailures, TArray<FString>{TEXT("/inputScript/0: repeat SpaceBar while 'Floor' exists timed out after 1.0 s")})
				<< "a face target that is none is no failure of its own";
			EXPECT_NEAR(FMath::UnwindDegrees(Steered.ViewYaw - Case.ViewYaw), 0.0, 2.0) << Steered.ViewYaw;
			const std::string Text = ReadFile(Log);
			EXPECT_NE(Text.find("\"text\":\"Jump\""), std::string::npos) << "the presses go on while the view turns";
		}
	}
}

TEST(Steering, AStepThatTimesOutIsNotedAndTheScriptGoesOn)
{
	const FString Log = FString(MOSSGRAVE_TEST_OUTPUT_DIR) / TEXT("SteeringTimeOut.jsonl");
	const FSteered Steered = PlayLevel(TEXT("L_TimeOut"),
		R"([{"step": "walkTo", "target": {"name": "FarPoint"}, "within": 10, "timeOut": 0.5},
			{"step": "face", "target": {"tag": "Goal"}, "timeOut": 2}])",
		60, 2.0, Log);
	const FString Failure = TEXT("/inputScript/0: walkTo 'FarPoint' timed out after 0.5 s");
	EXPECT_EQ(Steered.Summary.ScriptFailures, TArray<FString>{Failure});
	EXPECT_TRUE(Steered.Summary.ScriptPending.IsEmpty()) << "the face step after it ran";
	EXPECT_LT(FVector::Dist2D(Steered.PlayerLocation, FVector::ZeroVector), 400.0) << "the move key was let go at the time-out";
	const std::string Text = ReadFile(Log);
	EXPECT_NE(Text.find(std::string("\"kind\":\"InputScript\",\"values\":{\"text\":\"") + TCHAR_TO_UTF8(*Failure) + "\"}"), std::string::npos) << Text;
}

TEST(Steering, ASteeredPlayReplaysToTheSameEventLog)
{
	const FString Folder = FString(MOSSGRAVE_TEST_OUTPUT_DIR);
	const std::string Script = R"([{"step": "walkTo", "target": {"tag": "Goal"}, "within": 120, "timeOut": 4},
		{"step": "face", "target": {"name": "NearPoint"}, "timeOut": 0.1},
		{"step": "repeat", "key": "SpaceBar", "every": 0.5, "while": {"exists": {"name": "Floor"}}, "timeOut": 1.2}])";
	const FSteered Recorded = PlayLevel(TEXT("L_Replay"), Script, 60, 4.0, Folder / TEXT("Steered.jsonl"), Folder / TEXT("Steered.input.jsonl"));
	const std::string Recording = ReadFile(Folder / TEXT("Steered.input.jsonl"));
	EXPECT_NE(Recording.find("\"key\":\"Mouse2D\",\"event\":\"axis\""), std::string::npos) << "the steering's look input\n" << Recording;
	EXPECT_NE(Recording.find("\"key\":\"W\",\"event\":\"pressed\""), std::string::npos) << Recording;
	EXPECT_NE(Recording.find("\"note\":\"/inputScript/1: face 'NearPoint' timed out after 0.1 s\""), std::string::npos) << Recording;
	EXPECT_EQ(Recorded.Summary.RecordedLines, static_cast<int32>(std::count(Recording.begin(), Recording.end(), '\n')) - 1);

	// The level's script is not played now: the recording is.
	const FSteered Replayed = PlayLevel(TEXT("L_Replay"), "[]", 60, 4.0, Folder / TEXT("Replayed.jsonl"), FString(), Folder / TEXT("Steered.input.jsonl"));
	EXPECT_EQ(Replayed.Summary.ReplayedLines, Recorded.Summary.RecordedLines);
	const std::string Original = ReadFile(Folder / TEXT("Steered.jsonl"));
	EXPECT_NE(Original.find("\"text\":\"Jump\""), std::string::npos) << Original;
	EXPECT_EQ(WithoutWorldName(ReadFile(Folder / TEXT("Replayed.jsonl"))), WithoutWorldName(Original));
	EXPECT_EQ(Replayed.PlayerLocation, Recorded.PlayerLocation);
}
