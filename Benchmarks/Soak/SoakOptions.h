#pragma once

#include "CoreMinimal.h"

// What a soak run is asked to do, as the command line gives it.
struct FSoakOptions
{
	static constexpr int64 DefaultFrames = 1000000;
	static constexpr int64 DefaultReportInterval = 50000;
	static constexpr int64 DefaultWarmUpFrames = 100000;
	static constexpr double DefaultToleranceMiB = 2.0;
	static constexpr int64 DefaultSeed = 1;

	// Wider than what is kept, so that a value out of range is refused rather than wrapped.
	int64 Frames = DefaultFrames;
	// Resident memory is read every this many frames.
	int64 ReportInterval = DefaultReportInterval;
	// Frames before the figure that the rest of the run is held to; allocators and tables grow to their
	// working size in them.
	int64 WarmUpFrames = DefaultWarmUpFrames;
	// How far resident memory may rise above its figure after warm-up.
	double ToleranceMiB = DefaultToleranceMiB;
	int64 Seed = DefaultSeed;

	// One message per bad value, each naming its option ("--frames: ...").
	TArray<FString> FindProblems() const;
};
