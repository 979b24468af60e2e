#include <gtest/gtest.h>

#include "CorePrinters.h"

namespace
{
	// state = state * 214013 + 2531011, value = (state >> 16) & 0x7fff, from state 1: the
	// sequence of the Windows C runtime's rand() with its default seed.
	constexpr int32 FirstValuesFromSeedOne[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};

	// Solves the step for a state whose top bits are 0x7fff, so the first Rand() is 32767 and FRand() is 1.
	constexpr int32 SeedGivingTopValue = -266602943;
}

class FMathRandomTest : public ::testing::Test
{
protected:
	void SetUp() override { FMath::RandInit(1); }
	void TearDown() override { FMath::RandInit(1); }
};

TEST_F(FMathRandomTest, RandMatchesTheCRuntimeSequence)
{
	for (const int32 Expected : FirstValuesFromSeedOne)
	{
		EXPECT_EQ(FMath::Rand(), Expected);
	}
}

TEST_F(FMathRandomTest, RandInitRestartsTheStream)
{
	FMath::Rand();
	FMath::Rand();
	FMath::RandInit(1);
	EXPECT_EQ(FMath::Rand(), 41);
	FMath::RandInit(0);
	EXPECT_EQ(FMath::Rand(), 38);
	EXPECT_EQ(FMath::Rand(), 7719);
}

TEST_F(FMathRandomTest, FRandDividesByTheMaximum)
{
	EXPECT_FLOAT_EQ(FMath::FRand(), 41.0f / 32767.0f);
	EXPECT_FLOAT_EQ(FMath::FRand(), 18467.0f / 32767.0f);
	FMath::RandInit(SeedGivingTopValue);
	EXPECT_EQ(FMath::FRand(), 1.0f);
}

TEST_F(FMathRandomTest, TopDrawIsClampedIntoRange)
{
	FMath::RandInit(SeedGivingTopValue);
	EXPECT_EQ(FMath::RandHelper(4), 3);
	FMath::RandInit(SeedGivingTopValue);
	EXPECT_EQ(FMath::RandRange(0, 3), 3);
	FMath::RandInit(SeedGivingTopValue);
	EXPECT_FLOAT_EQ(FMath::FRandRange(2.0f, 4.0f), 4.0f);
}

TEST_F(FMathRandomTest, RandRangeDrawsTruncatedFractionsOfTheSpan)
{
	// 41 / 32767 * 4 truncates to 0, 18467 / 32767 * 4 to 2, 6334 / 32767 * 4 to 0, 26500 / 32767 * 4 to 3.
	EXPECT_EQ(FMath::RandRange(0, 3), 0);
	EXPECT_EQ(FMath::RandRange(0, 3), 2);
	EXPECT_EQ(FMath::RandRange(10, 13), 10);
	EXPECT_EQ(FMath::RandRange(-3, 0), 0);
	EXPECT_EQ(FMath::RandHelper(0), 0);
	EXPECT_EQ(FMath::RandHelper(-5), 0);
	EXPECT_EQ(FMath::RandRange(7, 7), 7);
}

TEST_F(FMathRandomTest, RandRangeCoversTheWholeSmallRangeEvenly)
{
	int32 Counts[4] = {};
	constexpr int32 NumDraws = 8000;
	for (int32 Draw = 0; Draw < NumDraws; ++Draw)
	{
		const int32 Value = FMath::RandRange(0, 3);
		ASSERT_GE(Value, 0);
		ASSERT_LE(Value, 3);
		++Counts[Value];
	}
	for (const int32 Count : Counts)
	{
		EXPECT_GT(Count, NumDraws / 4 - 250);
		EXPECT_LT(Count, NumDraws / 4 + 250);
	}
}

TEST_F(FMathRandomTest, FloatRangesAndBools)
{
	for (int32 Draw = 0; Draw < 1000; ++Draw)
	{
		const float Value = FMath::RandRange(-2.0f, 3.0f);
		ASSERT_GE(Value, -2.0f);
		ASSERT_LE(Value, 3.0f);
		const double Wide = FMath::FRandRange(10.0, 20.0);
		ASSERT_GE(Wide, 10.0);
		ASSERT_LE(Wide, 20.0);
	}
	FMath::RandInit(1);
	EXPECT_FLOAT_EQ(FMath::FRandRange(0.0f, 32767.0f), 41.0f);

	// RandBool is RandRange(0, 1) == 1: 41 and 6334 fall in the lower half, 18467 and 26500 in the upper.
	FMath::RandInit(1);
	EXPECT_FALSE(FMath::RandBool());
	EXPECT_TRUE(FMath::RandBool());
	EXPECT_FALSE(FMath::RandBool());
	EXPECT_TRUE(FMath::RandBool());
}
