/*
 * Checks the options of a play one after another and gathers a message for each that cannot be
 * used, so that several bad values are told in one go; an empty array means the options passed.
 */
#include "PlayOptions.h"
#include <limits>

namespace
{
	// Far above any rate the game is tuned for; a larger value is taken for a typo rather than played.
	constexpr int64 MaxFramesPerSecond = 1000;
}

TArray<FString> FPlayOptions::FindProblems() const
{
	TArray<FString> Problems;
	if (Seed < std::numeric_limits<int32>::min() || Seed > std::numeric_limits<int32>::max())
	{
		Problems.Add(FString::Printf(TEXT("--seed: %lld is out of range; a seed is a whole number from %d to %d"), static_cast<long long>(Seed),
			std::numeric_limits<int32>::min(), std::numeric_limits<int32>::max()));
	}
	if (Frames < 0 || Frames > std::numeric_limits<int32>::max())
	{
		Problems.Add(FString::Printf(TEXT("--frames: %lld is not a frame count (0 to %d)"), static_cast<long long>(Frames),
			std::numeric_limits<int32>::max()));
	}
	// Zero must be refused, since GetFixedDeltaSeconds divides by the rate.
	if (FramesPerSecond <= 0 || FramesPerSecond > MaxFramesPerSecond)
	{
		Problems.Add(FString::Printf(TEXT("--fps: %lld is not a frame rate (1 to %lld frames per second)"), static_cast<long long>(FramesPerSecond),
			static_cast<long long>(MaxFramesPerSecond)));
	}
	// An empty name stands for no file, so a play with neither --record nor --replay must not
	// count as having two equal names.
	if (!RecordFilename.IsEmpty() && RecordFilename.Equals(ReplayFilename))
	{
		Problems.Add(FString::Printf(TEXT("--record: '%s' is the recording --replay reads"), *RecordFilename));
	}
	if (!RecordFilename.IsEmpty() && RecordFilename.Equals(LogFilename))
	{
		Problems.Add(FString::Printf(TEXT("--record: '%s' is the file --log writes"), *RecordFilename));
	}
	if (ProjectDir.IsEmpty())
	{
		Problems.Add(TEXT("--project: the project folder is empty"));
	}
	return Problems;
}
