#pragma once

#include "CoreMinimal.h"
#include "SoakTally.h"

// One reading of the run, taken just after a collection, so that readings differ only by what the engine
// keeps of what is gone.
struct FSoakSample
{
	int64 Frame = 0;
	double WorldSeconds = 0.0;
	double WallSeconds = 0.0;
	int64 ResidentBytes = 0;
	int32 LiveObjects = 0;
	int32 Actors = 0;
	FSoakTally Tally;
};

// The readings of a run and what they say: resident memory after warm-up may rise by the tolerance at most,
// at any reading after it, and the live objects by a quarter of their number then (the population comes and
// goes in cycles; objects kept of what is gone show there long before they show in memory).
class FSoakReport
{
public:
	static constexpr double ObjectToleranceShare = 0.25;

	FSoakReport(int64 InWarmUpFrame, double InToleranceMiB) : WarmUpFrame(InWarmUpFrame), ToleranceMiB(InToleranceMiB) {}

	// The line for the reading, after the header for the first one.
	FString Add(const FSoakSample& Sample);

	const FSoakSample* GetStart() const { return Samples.IsEmpty() ? nullptr : &Samples[0]; }
	const FSoakSample* GetWarm() const;
	const FSoakSample* GetEnd() const { return Samples.IsEmpty() ? nullptr : &Samples.Last(); }
	// The highest reading after warm-up, less the warm-up reading, in bytes.
	int64 GetGrowthBytes() const;
	// The most live objects after warm-up, less the number at warm-up.
	int32 GetObjectGrowth() const;
	int32 GetObjectTolerance() const;
	bool IsFlat() const;

	// Start, after warm-up and end, the growth against the tolerance and the verdict.
	FString Summarise() const;

private:
	TArray<FSoakSample> Samples;
	int64 WarmUpFrame;
	double ToleranceMiB;
};

// Bytes as MiB with one decimal.
FString FormatMiB(int64 Bytes);
