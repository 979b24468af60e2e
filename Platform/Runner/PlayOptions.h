#pragma once

#include "CoreMinimal.h"

// What a headless play is asked to do, as the command line gives it.
struct FPlayOptions
{
	static constexpr int64 DefaultSeed = 1;
	static constexpr int64 DefaultFrames = 600;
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

	// One message per bad value, each naming its option ("--fps: ...").
	TArray<FString> FindProblems() const;

	float GetFixedDeltaSeconds() const { return 1.f / static_cast<float>(FramesPerSecond); }
};
