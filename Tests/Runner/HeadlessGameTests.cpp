// The runner's play in this process: the project's content mounted before the engine starts, the configured
// map played with the game mode's own pawn.
#include "Engine/World.h"
#include "Game/MossgraveGameMode.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "HUD/GameHUD.h"
#include "GameOfThisProgram.h"
#include "HeadlessGame.h"
#include <fstream>
#include <gtest/gtest.h>

THIRD_PARTY_INCLUDES_START
#include <nlohmann/json.hpp>
THIRD_PARTY_INCLUDES_END

namespace
{
	// The _C at the end names the class generated from the Blueprint, not the Blueprint asset.
	const TCHAR* const PlayerBlueprint = TEXT("/Game/Backview/Blueprints/BP_BackviewCharacter.BP_BackviewCharacter_C");
}

TEST(HeadlessGame, PlaysTheConfiguredMapWithTheContentPawnPossessed)
{
	FHeadlessGame& Game = GameOfThisProgram();
	FPlayOptions Options;
	Options.ProjectDir = MOSSGRAVE_PROJECT_DIR;
	Options.Frames = 12;
	// Twelve frames at 24 a second make the 0.5 seconds of world time checked below.
	Options.FramesPerSecond = 24;
	Options.LogFilename = FString(MOSSGRAVE_TEST_OUTPUT_DIR) / TEXT("HeadlessGame.jsonl");
	FPlaySummary Summary;
	TArray<FString> Errors;
	TArray<int32> Progress;
	// The callback keeps just the count of frames done, which is expected at each quarter of the
	// play: 3, 6, 9 and 12.
	const EPlayOutcome Outcome = Game.Play(Options, Summary, Errors, [&Progress](const FString&, int32 Done, int32) { Progress.Add(Done); });
	ASSERT_EQ(Outcome, EPlayOutcome::Played) << TCHAR_TO_UTF8(*FString::Join(Errors, TEXT("\n")));
	EXPECT_EQ(Progress, (TArray<int32>{3, 6, 9, 12}));

	const AMossgraveGameMode* Defaults = AMossgraveGameMode::StaticClass()->GetDefaultObject<AMossgraveGameMode>();
	ASSERT_NE(*Defaults->DefaultPawnClass, nullptr) << "the content was not mounted before the engine started";
	EXPECT_EQ(Defaults->DefaultPawnClass->GetPathName(), FString(PlayerBlueprint));

	UWorld* World = Game.GetWorld();
	ASSERT_NE(World, nullptr);
	// The running mode's class has to be a direct child of the native one, not the native class
	// itself.
	EXPECT_EQ(World->GetAuthGameMode()->GetClass()->GetSuperClass(), AMossgraveGameMode::StaticClass());
	const APlayerController* Controller = World->GetFirstPlayerController();
	ASSERT_NE(Controller, nullptr);
	ASSERT_NE(Controller->GetPawn(), nullptr);
	const AGameHUD* HUD = Cast<AGameHUD>(Controller->GetHUD());
	ASSERT_NE(HUD, nullptr) << "the game mode Blueprint names the game's HUD";
	EXPECT_NE(HUD->GetKreshOverlay(), nullptr);
	EXPECT_EQ(Controller->GetPawn()->GetClass(), *Defaults->DefaultPawnClass);
	EXPECT_EQ(Summary.PlayerPawnClass, FString(PlayerBlueprint));
	// Twelve steps of 1/24 need not add up to exactly 0.5, hence the small tolerance.
	EXPECT_NEAR(Summary.WorldTimeSeconds, 0.5, 1e-5);

	// Every line of the log is a JSON object, and the log holds what the summary counts.
	std::ifstream Log(TCHAR_TO_UTF8(*Options.LogFilename));
	int64 Lines = 0;
	bool bPawnSpawned = false;
	for (std::string Line; std::getline(Log, Line); ++Lines)
	{
		// A line that is not valid JSON throws here and fails the test.
		const nlohmann::json Record = nlohmann::json::parse(Line);
		bPawnSpawned |= Record.at("kind") == "Spawn" && Record.at("values").at("text") == "BP_BackviewCharacter_C";
	}
	EXPECT_TRUE(bPawnSpawned);
	EXPECT_EQ(Lines, Summary.Records);
	// An assertion, because the next line reads the first element.
	ASSERT_FALSE(Summary.RecordsByKind.IsEmpty());
	EXPECT_EQ(Summary.RecordsByKind[0].Key, FName(TEXT("Spawn")));
}

TEST(HeadlessGame, AFrameObserverSeesEveryFrameAndEndsThePlayWhenItSays)
{
	FHeadlessGame& Game = GameOfThisProgram();
	FPlayOptions Options;
	Options.ProjectDir = MOSSGRAVE_PROJECT_DIR;
	// Just an upper bound: the observer is expected to end the play long before.
	Options.Frames = 6000;
	TArray<int32> Seen;
	// Stays -1 until the observer is first told that the input is done.
	int32 DoneAt = -1;
	FPlaySummary Summary;
	TArray<FString> Errors;
	// Until the level's script has all gone in, and one frame more.
	const EPlayOutcome Outcome = Game.Play(Options, Summary, Errors, nullptr, [&](UWorld& World, int32 FramesDone, bool bInputDone) {
		Seen.Add(FramesDone);
		EXPECT_EQ(&World, Game.GetWorld());
		EXPECT_TRUE(DoneAt < 0 || bInputDone) << "the script does not start again";
		// Latches the first frame with the input done; later frames leave it alone.
		DoneAt = bInputDone && DoneAt < 0 ? FramesDone : DoneAt;
		// If the input is done at frame 40, this gives true at 40 and false at 41, so the play has
		// 41 frames and Seen holds 1 to 41.
		return DoneAt < 0 || FramesDone < DoneAt + 1;
	});
	ASSERT_EQ(Outcome, EPlayOutcome::Played) << TCHAR_TO_UTF8(*FString::Join(Errors, TEXT("\n")));
	// Fails here if the script never finished, as DoneAt would still be -1 and the counts below
	// would mean nothing.
	ASSERT_GT(DoneAt, 0);
	EXPECT_EQ(Summary.Frames, DoneAt + 1);
	ASSERT_EQ(Seen.Num(), DoneAt + 1);
	EXPECT_EQ(Seen[0], 1);
	EXPECT_EQ(Seen.Last(), DoneAt + 1);
	EXPECT_TRUE(Summary.ScriptPending.IsEmpty()) << TCHAR_TO_UTF8(*Summary.ToString());
}
