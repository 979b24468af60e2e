// The verdict that fails CI: resident memory after warm-up may rise by the tolerance at most, and live
// objects by a quarter, at any reading after the warm-up one; what happens before warm-up does not count.
#include "SoakReport.h"
#include <gtest/gtest.h>

namespace
{
	constexpr int64 MiB = 1024 * 1024;

	struct FReading
	{
		int64 Frame;
		double ResidentMiB;
		// Cases about memory leave this out, which keeps the object count level and lets memory
		// alone decide.
		int32 Objects = 1000;
	};

	struct FVerdictCase
	{
		const char* Name;
		TArray<FReading> Readings;
		double GrowthMiB;
		bool bFlat;
	};

	// Feeds the readings to a report in the order given. The verdict cases rely on the defaults:
	// warm-up at frame 100 and a tolerance of 2 MiB.
	FSoakReport ReportOf(const TArray<FReading>& Readings, int64 WarmUpFrame = 100, double ToleranceMiB = 2.0)
	{
		FSoakReport Report(WarmUpFrame, ToleranceMiB);
		for (const FReading& Reading : Readings)
		{
			FSoakSample Sample;
			Sample.Frame = Reading.Frame;
			// Halves of a MiB are whole bytes, 20.5 MiB being 21495808, so growth can be compared
			// exactly. A value such as 20.2 is cut to a whole byte, which is harmless as it is not
			// the peak.
			Sample.ResidentBytes = static_cast<int64>(Reading.ResidentMiB * static_cast<double>(MiB));
			Sample.LiveObjects = Reading.Objects;
			Report.Add(Sample);
		}
		return Report;
	}
}

TEST(SoakReport, MemoryAfterWarmUpMayRiseByTheToleranceAtMost)
{
	// Growth is the highest reading after warm-up less the warm-up reading, and never below zero:
	// 20, 23, 20 gives 3.0, and 20, 18 gives 0.0. Objects are also measured from the warm-up
	// reading, not the first: from 1000, 1250 passes and 1251 fails, even when the last reading is
	// back at 1000.
	const FVerdictCase Cases[] = {
		{"growth during warm-up does not count", {{0, 10.0}, {100, 20.0}, {200, 20.5}, {300, 20.2}}, 0.5, true},
		{"exactly the tolerance passes", {{0, 10.0}, {100, 20.0}, {200, 22.0}}, 2.0, true},
		{"steady growth past the tolerance fails", {{0, 10.0}, {100, 20.0}, {200, 21.0}, {300, 22.5}}, 2.5, false},
		{"a peak past the tolerance fails though the end is back down", {{0, 10.0}, {100, 20.0}, {200, 23.0}, {300, 20.0}}, 3.0, false},
		{"shrinking after warm-up is flat", {{0, 10.0}, {100, 20.0}, {200, 18.0}}, 0.0, true},
		{"objects up by a quarter pass", {{0, 10.0, 500}, {100, 20.0, 1000}, {200, 20.0, 1250}}, 0.0, true},
		{"objects up by more than a quarter fail with memory flat", {{0, 10.0, 500}, {100, 20.0, 1000}, {200, 20.0, 1251}, {300, 20.0, 1000}},
			0.0, false},
	};
	for (const FVerdictCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const FSoakReport Report = ReportOf(Case.Readings);
		EXPECT_EQ(Report.GetGrowthBytes(), static_cast<int64>(Case.GrowthMiB * static_cast<double>(MiB)));
		EXPECT_EQ(Report.IsFlat(), Case.bFlat);
		EXPECT_NE(Report.Summarise().Find(Case.bFlat ? TEXT(": flat") : TEXT(": GROWING")), INDEX_NONE) << TCHAR_TO_UTF8(*Report.Summarise());
	}
}

TEST(SoakReport, ARunWithoutTheWarmUpReadingIsNotFlat)
{
	// No reading falls on frame 100, and the one at frame 200 is not taken in its place. Level
	// memory is then no proof, so the run must not pass.
	const FSoakReport Report = ReportOf({{0, 10.0}, {200, 10.0}});
	EXPECT_EQ(Report.GetWarm(), nullptr);
	EXPECT_FALSE(Report.IsFlat());
	EXPECT_NE(Report.Summarise().Find(TEXT("no reading after warm-up")), INDEX_NONE);
}

TEST(SoakReport, TheSummaryGivesStartWarmUpAndEndFigures)
{
	const FString Summary = ReportOf({{0, 10.0}, {100, 20.0}, {200, 20.5}}).Summarise();
	EXPECT_NE(Summary.Find(TEXT("start 10.0 MiB, after warm-up (frame 100) 20.0 MiB, end (frame 200) 20.5 MiB")), INDEX_NONE)
		<< TCHAR_TO_UTF8(*Summary);
}
