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
	// Resident memory is read every this many frames; a twentieth of the run unless given.
	int64 ReportInterval = DefaultReportInterval;
	// Frames before the figure that the rest of the run is held to, in which allocators and tables grow to
	// their working size; unless given, a tenth of the run but no less than the population takes to settle
	// (for a run shorter than that, all but its last frame).
	int64 WarmUpFrames = DefaultWarmUpFrames;
	// Enemies spawned, fought, dead and gone at the steady rate, with the pickups they dropped.
	static constexpr int64 SettlingFrames = 1200;
	// How far resident memory may rise above its figure after warm-up.
	double ToleranceMiB = DefaultToleranceMiB;
	int64 Seed = DefaultSeed;

	// The interval and the warm-up that go with the frame count, for those not given.
	void ScaleToFrames(bool bIntervalGiven, bool bWarmUpGiven);

	// One message per bad value, each naming its option ("--frames: ...").
	TArray<FString> FindProblems() const;
};
