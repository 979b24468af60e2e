/*
 * Fills in the frame counts that were not given and checks the whole set of options. Both
 * functions work on the same fields, and ScaleToFrames has to run first, since FindProblems judges
 * the values it writes.
 */
#include "SoakOptions.h"
#include <cmath>
#include <limits>

namespace
{
	// A billion frames is over half a year of play at 60 fps: a larger count is taken for a typo.
	constexpr int64 MaxFrames = 1000000000;
	constexpr double MaxToleranceMiB = 1024.0;
}

void FSoakOptions::ScaleToFrames(bool bIntervalGiven, bool bWarmUpGiven)
{
	if (!bIntervalGiven)
	{
		ReportInterval = FMath::Max<int64>(1, Frames / 20);
	}
	if (!bWarmUpGiven)
	{
		// 5000 frames give 1200 rather than 500, and 800 frames give 799, which leaves one frame
		// to measure; the outer limit turns the -1 of 0 frames into 0.
		WarmUpFrames = FMath::Max<int64>(0, FMath::Min(FMath::Max(Frames / 10, SettlingFrames), Frames - 1));
	}
}

TArray<FString> FSoakOptions::FindProblems() const
{
	TArray<FString> Problems;
	if (Frames < 1 || Frames > MaxFrames)
	{
		Problems.Add(FString::Printf(TEXT("--frames: %lld is not a frame count (1 to %lld)"), static_cast<long long>(Frames), static_cast<long long>(MaxFrames)));
	}
	if (ReportInterval < 1 || ReportInterval > MaxFrames)
	{
		Problems.Add(FString::Printf(TEXT("--interval: %lld is not a number of frames (1 to %lld)"), static_cast<long long>(ReportInterval),
			static_cast<long long>(MaxFrames)));
	}
	// Compared with Frames only when that is itself positive, so that a frame count below 1 is not
	// reported twice.
	if (WarmUpFrames < 0 || (Frames >= 1 && WarmUpFrames >= Frames))
	{
		Problems.Add(FString::Printf(TEXT("--warm-up: %lld frames leave nothing to measure; give 0 to fewer than the %lld frames of the run"),
			static_cast<long long>(WarmUpFrames), static_cast<long long>(Frames)));
	}
	// NaN compares false with both bounds, so only the isfinite test refuses it.
	if (!std::isfinite(ToleranceMiB) || ToleranceMiB < 0.0 || ToleranceMiB > MaxToleranceMiB)
	{
		Problems.Add(FString::Printf(TEXT("--tolerance: %g is not a size in MiB (0 to %g)"), ToleranceMiB, MaxToleranceMiB));
	}
	if (Seed < std::numeric_limits<int32>::min() || Seed > std::numeric_limits<int32>::max())
	{
		Problems.Add(FString::Printf(TEXT("--seed: %lld is out of range; a seed is a whole number from %d to %d"), static_cast<long long>(Seed),
			std::numeric_limits<int32>::min(), std::numeric_limits<int32>::max()));
	}
	return Problems;
}
