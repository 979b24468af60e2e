/*
 * Keeps the readings of a run in the order they are added, formats each as a table line, and
 * judges growth against the reading taken at the warm-up frame. The growth, tolerance and verdict
 * functions look that reading up afresh through GetWarm, so they reflect whatever has been added
 * so far. Without it the growth figures are 0 and the verdict fails.
 */
#include "SoakReport.h"

namespace
{
	constexpr double BytesPerMiB = 1024.0 * 1024.0;
}

FString FormatMiB(int64 Bytes)
{
	return FString::Printf(TEXT("%.1f MiB"), static_cast<double>(Bytes) / BytesPerMiB);
}

FString FSoakReport::Add(const FSoakSample& Sample)
{
	FString Line;
	if (Samples.IsEmpty())
	{
		Line = TEXT("     frame   world s   resident  objects  actors   enemies spawned/killed/gone   pickups dropped/collected/destroyed/player's   ms/1000 frames\n");
	}
	// The cost of a frame over the last stretch: it should not grow with what has been and gone.
	FString FrameCost = TEXT("-");
	// A first reading has nothing to compare with, and an unchanged frame number would divide by
	// zero; both show a dash. 50000 frames in 25 s come to 500.0 ms per 1000 frames.
	if (!Samples.IsEmpty() && Sample.Frame > Samples.Last().Frame)
	{
		const double Milliseconds = (Sample.WallSeconds - Samples.Last().WallSeconds) * 1000.0;
		FrameCost = FString::Printf(TEXT("%.1f"), Milliseconds * 1000.0 / static_cast<double>(Sample.Frame - Samples.Last().Frame));
	}
	const FSoakTally& Tally = Sample.Tally;
	Line += FString::Printf(TEXT("%10lld %9.0f %10s %8d %7d   %8lld/%lld/%lld   %14lld/%lld/%lld/%lld   %s%s\n"), static_cast<long long>(Sample.Frame),
		Sample.WorldSeconds, *FormatMiB(Sample.ResidentBytes), Sample.LiveObjects, Sample.Actors, static_cast<long long>(Tally.EnemiesSpawned),
		static_cast<long long>(Tally.EnemiesKilled), static_cast<long long>(Tally.EnemiesGone), static_cast<long long>(Tally.PickupsDropped),
		static_cast<long long>(Tally.PickupsCollected), static_cast<long long>(Tally.PickupsDestroyed),
		static_cast<long long>(Tally.PickupsTakenByPlayer), *FrameCost,
		Sample.Frame == WarmUpFrame ? TEXT("   (after warm-up)") : TEXT(""));
	// Appended last, because the header test and the frame cost above need the readings as they
	// stood before.
	Samples.Add(Sample);
	return Line;
}

// Points into Samples, so the result must not be kept across a later Add, which may move the
// array.
const FSoakSample* FSoakReport::GetWarm() const
{
	return Samples.FindByPredicate([this](const FSoakSample& Sample) { return Sample.Frame == WarmUpFrame; });
}

int64 FSoakReport::GetGrowthBytes() const
{
	const FSoakSample* Warm = GetWarm();
	if (!Warm)
	{
		return 0;
	}
	// Starting from the warm reading keeps the result from going below 0: with 300 MiB there and
	// 298, 303 and 301 after it, the growth is 3 MiB, though the run ends lower.
	int64 Highest = Warm->ResidentBytes;
	for (const FSoakSample& Sample : Samples)
	{
		if (Sample.Frame > WarmUpFrame)
		{
			Highest = FMath::Max(Highest, Sample.ResidentBytes);
		}
	}
	return Highest - Warm->ResidentBytes;
}

int32 FSoakReport::GetObjectGrowth() const
{
	const FSoakSample* Warm = GetWarm();
	if (!Warm)
	{
		return 0;
	}
	int32 Most = Warm->LiveObjects;
	for (const FSoakSample& Sample : Samples)
	{
		if (Sample.Frame > WarmUpFrame)
		{
			Most = FMath::Max(Most, Sample.LiveObjects);
		}
	}
	return Most - Warm->LiveObjects;
}

int32 FSoakReport::GetObjectTolerance() const
{
	const FSoakSample* Warm = GetWarm();
	// Rounded down: 10003 objects allow 2500 more.
	return Warm ? static_cast<int32>(static_cast<double>(Warm->LiveObjects) * ObjectToleranceShare) : 0;
}

bool FSoakReport::IsFlat() const
{
	// The warm reading is tested first because without it a growth of 0 would pass as flat. Growth
	// equal to a limit still passes.
	return GetWarm() && static_cast<double>(GetGrowthBytes()) <= ToleranceMiB * BytesPerMiB && GetObjectGrowth() <= GetObjectTolerance();
}

FString FSoakReport::Summarise() const
{
	const FSoakSample* Start = GetStart();
	const FSoakSample* Warm = GetWarm();
	const FSoakSample* End = GetEnd();
	if (!Start || !Warm || !End)
	{
		return TEXT("resident memory: no reading after warm-up\n");
	}
	// The verdict compares bytes, so a growth of 2.04 MiB prints as 2.0 yet exceeds a tolerance of
	// 2.0.
	return FString::Printf(TEXT("resident memory: start %s, after warm-up (frame %lld) %s, end (frame %lld) %s\n"
								"live objects: start %d, after warm-up %d, end %d\n"
								"growth after warm-up: %s at most (tolerance %.1f MiB), %d objects at most (tolerance %d): %s\n"),
		*FormatMiB(Start->ResidentBytes), static_cast<long long>(Warm->Frame), *FormatMiB(Warm->ResidentBytes), static_cast<long long>(End->Frame),
		*FormatMiB(End->ResidentBytes), Start->LiveObjects, Warm->LiveObjects, End->LiveObjects, *FormatMiB(GetGrowthBytes()), ToleranceMiB,
		GetObjectGrowth(), GetObjectTolerance(), IsFlat() ? TEXT("flat") : TEXT("GROWING"));
}
