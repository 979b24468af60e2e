#pragma once

#include "CoreMinimal.h"

// What a headless play did, for the line a user reads at its end and for tests.
struct FPlaySummary
{
	FString LevelPath;
	int32 Frames = 0;
	int32 FramesPerSecond = 0;
	double WorldTimeSeconds = 0.0;
	int32 Seed = 0;
	// Class path names; empty for none.
	FString GameModeClass;
	FString PlayerPawnClass;
	// (class name, live actors of it), by name.
	TArray<TPair<FString, int32>> ActorsByClass;
	// (kind, records), in the order the kinds first came.
	TArray<TPair<FName, int64>> RecordsByKind;
	int64 Records = 0;
	// Empty when the log was written nowhere.
	FString LogFilename;
	// Where the input came from: the level's script (its entries, those that failed, the one play ended at,
	// if any) or a recording.
	int32 ScriptEntries = 0;
	TArray<FString> ScriptFailures;
	FString ScriptPending;
	FString ReplayFilename;
	int32 ReplayedLines = 0;
	// Empty when the input was recorded nowhere.
	FString RecordFilename;
	int32 RecordedLines = 0;

	// A few lines, each ending in a line break.
	FString ToString() const;
};
