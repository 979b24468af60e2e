// The level's input script through the runner's own play: keys, an axis and an action at their times.
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "HeadlessGame.h"
#include "InputProjectGame.h"
#include "ScriptPawn.h"
#include <gtest/gtest.h>

namespace
{
	struct FPlayed
	{
		TArray<FString> Journal;
		int32 Jumps = 0;
		int32 Looks = 0;
		FRotator ControlRotation;
	};

	FPlayed Play(FHeadlessGame& Game, int64 FramesPerSecond, int64 Frames)
	{
		FPlayOptions Options;
		Options.ProjectDir = MOSSGRAVE_INPUT_PROJECT_DIR;
		Options.FramesPerSecond = FramesPerSecond;
		Options.Frames = Frames;
		FPlaySummary Summary;
		TArray<FString> Errors;
		FPlayed Played;
		const EPlayOutcome Outcome = Game.Play(Options, Summary, Errors);
		EXPECT_EQ(Outcome, EPlayOutcome::Played) << TCHAR_TO_UTF8(*FString::Join(Errors, TEXT("\n")));
		const APlayerController* Controller = Game.GetWorld() ? Game.GetWorld()->GetFirstPlayerController() : nullptr;
		const AScriptPawn* Pawn = Controller ? Controller->GetPawn<AScriptPawn>() : nullptr;
		EXPECT_NE(Pawn, nullptr) << "the level's game mode spawns the script pawn's Blueprint";
		if (Pawn)
		{
			Played = FPlayed{Pawn->Journal, Pawn->Jumps, Pawn->Looks, Controller->GetControlRotation()};
		}
		return Played;
	}
}

TEST(InputScriptPlay, KeysAxesAndActionsReachTheBindingsAtTheScriptsTimesInSeconds)
{
	FHeadlessGame& Game = InputProjectGame();
	// At 60 fps: space from frame 6 (0.1 s) to 12, the mouse from 15 to 18, the wave from 24 to 27.
	const FPlayed At60 = Play(Game, 60, 30);
	EXPECT_EQ(At60.Journal, (TArray<FString>{TEXT("JumpStarted 6"), TEXT("JumpCompleted 12"), TEXT("WaveStarted 24"), TEXT("WaveCompleted 27")}));
	EXPECT_EQ(At60.Jumps, 6);
	EXPECT_EQ(At60.Looks, 3);
	EXPECT_NEAR(At60.ControlRotation.Yaw, 6.0, 1e-4);
	EXPECT_NEAR(At60.ControlRotation.Pitch, 360.0 - 1.5, 1e-4);

	// The same seconds at 20 fps are a third of the frames.
	const FPlayed At20 = Play(Game, 20, 10);
	EXPECT_EQ(At20.Journal, (TArray<FString>{TEXT("JumpStarted 2"), TEXT("JumpCompleted 4"), TEXT("WaveStarted 8"), TEXT("WaveCompleted 9")}));
	EXPECT_EQ(At20.Jumps, 2);
	EXPECT_EQ(At20.Looks, 1);
	EXPECT_NEAR(At20.ControlRotation.Yaw, 2.0, 1e-4);
}
