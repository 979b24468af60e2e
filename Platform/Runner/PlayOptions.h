#pragma once

#include "CoreMinimal.h"

// What a headless play is asked to do, as the command line gives it.
struct FPlayOptions
{
	static constexpr int64 DefaultSeed = 1;
	// Enough for the demo's scripted fight (some 35 s of play) at up to 144 fps.
	static constexpr int64 DefaultFrames = 6000;
	static constexpr int64 DefaultFramesPerSecond = 60;

	// The folder with Content/ and Config/.
	FString ProjectDir;
	// "/Game/Maps/Arena.Arena"; empty for the configuration's GameDefaultMap.
	FString LevelPath;
	// Wider than what is kept, so that a value out of range is refused rather than wrapped.
	int64 Seed = DefaultSeed;
	int64 Frames = DefaultFrames;
	int64 FramesPerSecond = DefaultFramesPerSecond;
	// Where the event log goes as JSON lines; empty for nowhere.
	FString LogFilename;
	// Where the input that goes into the play is written (FInputRecording's format); empty for nowhere.
	FString RecordFilename;
	// A recording whose input is played instead of the level's input script; empty for the script.
	FString ReplayFilename;
	// Whether the seed, frames and rate were asked for: a replay takes those not asked for from its
	// recording, and refuses a value asked for that differs from the recording's.
	bool bSeedGiven = true;
	bool bFramesGiven = true;
	bool bFramesPerSecondGiven = true;

	// One message per bad value, each naming its option ("--fps: ...").
	TArray<FString> FindProblems() const;

	float GetFixedDeltaSeconds() const { return 1.f / static_cast<float>(FramesPerSecond); }
};
