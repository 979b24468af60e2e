// Bad soak arguments are refused, each with a message that names its option and says why.
#include "SoakOptions.h"
#include <cmath>
#include <gtest/gtest.h>

namespace
{
	struct FOptionCase
	{
		const char* Name;
		// A plain function pointer, so the lambdas in the table cannot capture anything.
		void (*Change)(FSoakOptions&);
		// The expected start of the message: option, value and a closing space, so that a longer
		// number with the same first digits does not match.
		const TCHAR* Option;
	};
}

TEST(SoakOptions, TheDefaultsAndTheSmallestRunAreAccepted)
{
	EXPECT_TRUE(FSoakOptions().FindProblems().IsEmpty());
	FSoakOptions Smallest;
	Smallest.Frames = 1;
	Smallest.ReportInterval = 1;
	// Zero is the only warm-up a run of one frame can have, since the warm-up must be shorter than
	// the run.
	Smallest.WarmUpFrames = 0;
	Smallest.ToleranceMiB = 0.0;
	EXPECT_TRUE(Smallest.FindProblems().IsEmpty());
}

TEST(SoakOptions, EachBadValueIsOneProblemNamingItsOption)
{
	// Each case changes one field of the defaults and expects one problem. With no frames, the
	// default warm-up is no longer shorter than the run, yet that must not add a second message.
	// The warm-up case copies the default frame count, so its text changes if that default does.
	// NaN compares false with every number, so a bare test for below zero would let it through.
	const FOptionCase Cases[] = {
		{"no frames", [](FSoakOptions& O) { O.Frames = 0; }, TEXT("--frames: 0 ")},
		{"too many frames", [](FSoakOptions& O) { O.Frames = 2000000000; }, TEXT("--frames: 2000000000 ")},
		{"no interval", [](FSoakOptions& O) { O.ReportInterval = 0; }, TEXT("--interval: 0 ")},
		{"negative warm-up", [](FSoakOptions& O) { O.WarmUpFrames = -1; }, TEXT("--warm-up: -1 ")},
		{"warm-up as long as the run", [](FSoakOptions& O) { O.WarmUpFrames = O.Frames; }, TEXT("--warm-up: 1000000 ")},
		{"negative tolerance", [](FSoakOptions& O) { O.ToleranceMiB = -0.5; }, TEXT("--tolerance: -0.5 ")},
		{"tolerance not a number", [](FSoakOptions& O) { O.ToleranceMiB = std::nan(""); }, TEXT("--tolerance: nan ")},
		{"seed beyond 32 bits", [](FSoakOptions& O) { O.Seed = 1LL << 40; }, TEXT("--seed: 1099511627776 ")},
	};
	for (const FOptionCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FSoakOptions Options;
		Case.Change(Options);
		const TArray<FString> Problems = Options.FindProblems();
		// Stops the test here on a wrong count, as the next line reads the first element.
		ASSERT_EQ(Problems.Num(), 1);
		EXPECT_TRUE(Problems[0].StartsWith(Case.Option)) << TCHAR_TO_UTF8(*Problems[0]);
	}
}

TEST(SoakOptions, AnIntervalAndAWarmUpNotGivenFollowTheFrames)
{
	FSoakOptions Default;
	// False means the value was not given, so it may be replaced. At the default frame count,
	// scaling must land on the default constants.
	Default.ScaleToFrames(false, false);
	EXPECT_EQ(Default.ReportInterval, FSoakOptions::DefaultReportInterval);
	EXPECT_EQ(Default.WarmUpFrames, FSoakOptions::DefaultWarmUpFrames);

	// The warm-up lets the population settle first, and leaves a frame at least to measure.
	const struct
	{
		int64 Frames;
		int64 Interval;
		// The interval is a twentieth of the frames, but at least 1: 5000 gives 250, and 19 would
		// give 0, so 1. The longest run warms up for a tenth, 2000; the shortest three stop one
		// frame before the end: 999, 18 and 0.
		int64 WarmUp;
	} Runs[] = {{20000, 1000, 2000}, {5000, 250, FSoakOptions::SettlingFrames}, {1000, 50, 999}, {19, 1, 18}, {1, 1, 0}};
	for (const auto& Run : Runs)
	{
		SCOPED_TRACE(Run.Frames);
		FSoakOptions Short;
		Short.Frames = Run.Frames;
		Short.ScaleToFrames(false, false);
		EXPECT_EQ(Short.ReportInterval, Run.Interval);
		EXPECT_EQ(Short.WarmUpFrames, Run.WarmUp);
		EXPECT_TRUE(Short.FindProblems().IsEmpty());
	}

	// Scaling 1000 frames would give 50 and 999, so 7 and 3 survive only if given values are left
	// alone.
	FSoakOptions Given;
	Given.Frames = 1000;
	Given.ReportInterval = 7;
	Given.WarmUpFrames = 3;
	Given.ScaleToFrames(true, true);
	EXPECT_EQ(Given.ReportInterval, 7);
	EXPECT_EQ(Given.WarmUpFrames, 3);
}
