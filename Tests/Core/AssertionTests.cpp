/*
 * Pins the assertion macros on both paths: failures die with text that a death test matches, and
 * passing checks run their expression exactly once, as counted by GEvaluations.
 */
#include <gtest/gtest.h>

#include "CorePrinters.h"

namespace
{
	int32 GEvaluations = 0;

	bool CountEvaluation(bool bResult)
	{
		++GEvaluations;
		return bResult;
	}
}

class FAssertionDeathTest : public ::testing::Test
{
protected:
	// This style re-runs the test binary for the child process instead of carrying on from a bare
	// fork, so threads already running cannot upset it.
	void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(FAssertionDeathTest, CheckReportsExpressionAndLocationThenAborts)
{
	const int32 Stamina = -1;
	EXPECT_DEATH(check(Stamina >= 0), "Assertion failed: Stamina >= 0 \\[File:.*AssertionTests.cpp\\] \\[Line: [0-9]+\\]");
}

TEST_F(FAssertionDeathTest, CheckfAddsTheFormattedMessage)
{
	const FString Item(TEXT("Potion"));
	EXPECT_DEATH(checkf(Item.IsEmpty(), TEXT("unexpected item %s in slot %d"), *Item, 4), "unexpected item Potion in slot 4");
}

TEST_F(FAssertionDeathTest, CheckNoEntryAndVerifyFail)
{
	EXPECT_DEATH(checkNoEntry(), "Enclosing block should never be called");
	// The increment happens in the dying child, so the parent's GEvaluations does not change.
	EXPECT_DEATH(verify(CountEvaluation(false)), "Assertion failed: CountEvaluation\\(false\\)");
}

TEST(FAssertion, PassingChecksEvaluateTheirExpressionOnce)
{
	GEvaluations = 0;
	check(CountEvaluation(true));
	checkf(CountEvaluation(true), TEXT("never shown"));
	verify(CountEvaluation(true));
	EXPECT_TRUE(ensure(CountEvaluation(true)));
	EXPECT_EQ(GEvaluations, 4);
}
