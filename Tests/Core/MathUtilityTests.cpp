/*
 * Fixes the numeric results of the FMath helpers, including the inputs where they differ from the
 * plain C library: out-of-range arc functions, a zero divisor, and halves in rounding. The tests
 * feed literal arguments and compare with results worked out by hand; rounding and angle clamping
 * run through tables of cases. Interpolation is checked for its step size, for stopping at the
 * target, and for the result type of mixed float and double arguments.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "CorePrinters.h"

TEST(FMathBasics, ClampMinMaxAbsSignSquare)
{
	EXPECT_EQ(FMath::Clamp(5, 0, 3), 3);
	EXPECT_EQ(FMath::Clamp(-5, 0, 3), 0);
	EXPECT_EQ(FMath::Clamp(2, 0, 3), 2);
	EXPECT_EQ(FMath::Max3(1, 9, 4), 9);
	EXPECT_EQ(FMath::Min3(1, -9, 4), -9);
	EXPECT_EQ(FMath::Abs(-3), 3);
	EXPECT_FLOAT_EQ(FMath::Abs(-2.5f), 2.5f);
	// The result has the argument's type, so a double gives -1.0 while the integer calls below
	// give integers.
	EXPECT_EQ(FMath::Sign(-0.1), -1.0);
	EXPECT_EQ(FMath::Sign(0), 0);
	EXPECT_EQ(FMath::Sign(7), 1);
	EXPECT_EQ(FMath::Square(-4), 16);

	// float and double mix, promoting to double.
	const double Mixed = FMath::Max(1.5f, 2.25);
	EXPECT_DOUBLE_EQ(Mixed, 2.25);
	EXPECT_DOUBLE_EQ(FMath::Min(1.5f, 2.25), 1.5);
	EXPECT_DOUBLE_EQ(FMath::Clamp(5.0, 0.0f, 1.0f), 1.0);
}

TEST(FMathTrig, AcosAndAsinClampOutOfRangeInput)
{
	// Rounding error can push a dot product of unit vectors just past 1, where the C library's
	// acos returns NaN. The input is clamped to [-1, 1] first, so the angle becomes 0 here and pi
	// below -1.
	EXPECT_FLOAT_EQ(FMath::Acos(1.0000001f), 0.0f);
	EXPECT_FLOAT_EQ(FMath::Acos(2.0f), 0.0f);
	EXPECT_FLOAT_EQ(FMath::Acos(-1.5f), UE_PI);
	EXPECT_DOUBLE_EQ(FMath::Acos(-1.0000000001), UE_DOUBLE_PI);
	EXPECT_DOUBLE_EQ(FMath::Acos(0.0), UE_DOUBLE_PI / 2.0);
	EXPECT_FLOAT_EQ(FMath::Asin(3.0f), UE_PI / 2.0f);
	EXPECT_FALSE(std::isnan(FMath::Asin(-1.1)));
}

TEST(FMathTrig, AngleConversionsAndFmod)
{
	EXPECT_DOUBLE_EQ(FMath::RadiansToDegrees(UE_DOUBLE_PI), 180.0);
	EXPECT_FLOAT_EQ(FMath::RadiansToDegrees(UE_PI / 2.0f), 90.0f);
	EXPECT_DOUBLE_EQ(FMath::DegreesToRadians(90.0), UE_DOUBLE_PI / 2.0);
	EXPECT_FLOAT_EQ(FMath::Fmod(7.5f, 2.0f), 1.5f);
	// The remainder takes the sign of the dividend: -7.5 is -3 * 2.0 - 1.5.
	EXPECT_DOUBLE_EQ(FMath::Fmod(-7.5, 2.0), -1.5);
	// std::fmod gives NaN for a zero divisor; this one gives zero.
	EXPECT_EQ(FMath::Fmod(3.0, 0.0), 0.0);
}

TEST(FMathRounding, FollowsTheEngineConventions)
{
	// One input with its expected result under each of the four conversions.
	struct FCase
	{
		double Value;
		int32 Trunc;
		int32 Floor;
		int32 Ceil;
		int32 Round;
	};
	// Halves round toward positive infinity, as floor(x + 0.5) does: 2.5 gives 3, -2.5 gives
	// floor(-2.0) = -2, and -2.6 gives floor(-2.1) = -3.
	const FCase Cases[] = {
		{2.5, 2, 2, 3, 3},
		{-2.5, -2, -3, -2, -2},
		{-2.6, -2, -3, -2, -3},
		{0.49, 0, 0, 1, 0},
		{-0.2, 0, -1, 0, 0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Value);
		EXPECT_EQ(FMath::TruncToInt(Case.Value), Case.Trunc);
		EXPECT_EQ(FMath::FloorToInt(Case.Value), Case.Floor);
		EXPECT_EQ(FMath::CeilToInt(Case.Value), Case.Ceil);
		EXPECT_EQ(FMath::RoundToInt(Case.Value), Case.Round);
		// The float copies of these values stay on the same side of a half, so the expected result
		// holds for both precisions.
		EXPECT_EQ(FMath::RoundToInt(static_cast<float>(Case.Value)), Case.Round);
	}
	EXPECT_FLOAT_EQ(FMath::TruncToFloat(-2.7f), -2.0f);
	EXPECT_DOUBLE_EQ(FMath::FloorToFloat(-2.2), -3.0);
}

TEST(FMathComparison, NearlyEqualAndNearlyZeroUseTheTolerance)
{
	EXPECT_TRUE(FMath::IsNearlyEqual(1.0f, 1.0f + 1.e-9f));
	EXPECT_FALSE(FMath::IsNearlyEqual(1.0, 1.001));
	// The difference of 0.001 fails the default tolerance above but lies within 0.01.
	EXPECT_TRUE(FMath::IsNearlyEqual(1.0, 1.001, 0.01));
	EXPECT_TRUE(FMath::IsNearlyZero(1.e-9));
	EXPECT_FALSE(FMath::IsNearlyZero(1.e-3f));
	EXPECT_TRUE(FMath::IsNearlyZero(1.e-3f, 0.01f));
}

TEST(FMathInterp, LerpAndFInterpTo)
{
	EXPECT_FLOAT_EQ(FMath::Lerp(10.0f, 20.0f, 0.25f), 12.5f);
	// Alpha is not clamped: 10 + 10 * 1.5 overshoots to 25.
	EXPECT_DOUBLE_EQ(FMath::Lerp(10.0, 20.0, 1.5), 25.0);
	EXPECT_TRUE(FMath::Lerp(FVector(0.0), FVector(2.0, 4.0, 6.0), 0.5f).Equals(FVector(1.0, 2.0, 3.0)));

	// The step is the remaining distance times delta time times speed: 10 * (0.1 * 2) = 2.
	EXPECT_FLOAT_EQ(FMath::FInterpTo(0.0f, 10.0f, 0.1f, 2.0f), 2.0f);
	EXPECT_FLOAT_EQ(FMath::FInterpTo(0.0f, 10.0f, 1.0f, 5.0f), 10.0f) << "the step fraction clamps to 1";
	EXPECT_FLOAT_EQ(FMath::FInterpTo(3.0f, 10.0f, 0.1f, 0.0f), 10.0f) << "no speed snaps to the target";
	EXPECT_FLOAT_EQ(FMath::FInterpTo(3.0f, 10.0f, 0.1f, -1.0f), 10.0f);
	// Any double argument makes the result double.
	static_assert(std::is_same_v<decltype(FMath::FInterpTo(0.0, 10.0, 0.1f, 2.0f)), double>);
	static_assert(std::is_same_v<decltype(FMath::FInterpTo(0.0f, 10.0f, 0.1f, 2.0f)), float>);
	EXPECT_DOUBLE_EQ(FMath::FInterpTo(0.0, 10.0, 0.25, 2.0), 5.0);

	// Here the step is a fixed length, 0.5 * 4 = 2, whatever the distance. From 9 it stops at 10
	// instead of overshooting to 11, and it works downward too.
	EXPECT_FLOAT_EQ(FMath::FInterpConstantTo(0.0f, 10.0f, 0.5f, 4.0f), 2.0f);
	EXPECT_FLOAT_EQ(FMath::FInterpConstantTo(9.0f, 10.0f, 0.5f, 4.0f), 10.0f);
	EXPECT_FLOAT_EQ(FMath::FInterpConstantTo(10.0f, 0.0f, 0.5f, 4.0f), 8.0f);
}

TEST(FMathInterp, VInterpToAndRInterpTo)
{
	const FVector Moved = FMath::VInterpTo(FVector::ZeroVector, FVector(10.0, 0.0, 0.0), 0.1f, 5.0f);
	EXPECT_TRUE(Moved.Equals(FVector(5.0, 0.0, 0.0))) << TCHAR_TO_UTF8(*Moved.ToString());
	EXPECT_EQ(FMath::VInterpTo(FVector::ZeroVector, FVector(1.0), 0.1f, 0.0f), FVector(1.0));

	// The rotator goes the short way round: from 170 to -170 is +20 degrees, not -340.
	const FRotator Turned = FMath::RInterpTo(FRotator(0.0, 170.0, 0.0), FRotator(0.0, -170.0, 0.0), 0.25f, 2.0f);
	// The fraction is 0.25 * 2 = 0.5, so half of the 20 degree turn is added to 170.
	EXPECT_NEAR(Turned.Yaw, 180.0, 1.e-9) << TCHAR_TO_UTF8(*Turned.ToString());
	EXPECT_EQ(FMath::RInterpTo(FRotator(0.0, 10.0, 0.0), FRotator(0.0, 50.0, 0.0), 0.1f, 0.0f), FRotator(0.0, 50.0, 0.0));
	// With no time elapsed the rotator stays put, whereas zero speed on the line above jumps to
	// the target.
	EXPECT_EQ(FMath::RInterpTo(FRotator(0.0, 10.0, 0.0), FRotator(0.0, 50.0, 0.0), 0.0f, 3.0f), FRotator(0.0, 10.0, 0.0));
}

TEST(FMathAngles, UnwindAndClampAngle)
{
	EXPECT_FLOAT_EQ(FMath::UnwindDegrees(190.0f), -170.0f);
	// -540 + 360 stops at -180, which is left as it is and not turned into 180.
	EXPECT_DOUBLE_EQ(FMath::UnwindDegrees(-540.0), -180.0);
	EXPECT_DOUBLE_EQ(FMath::UnwindDegrees(720.0 + 45.0), 45.0);

	struct FCase
	{
		double Angle;
		double Min;
		double Max;
		double Expected;
	};
	// Results come back in the signed range, so 350 counts as -10 and already lies inside the
	// limits. In the last case 0 is 90 degrees away from both limits; the upper one wins, and 270
	// is returned as -90.
	const FCase Cases[] = {
		{50.0, -45.0, 45.0, 45.0},
		{-100.0, -45.0, 45.0, -45.0},
		{10.0, -45.0, 45.0, 10.0},
		{350.0, -45.0, 45.0, -10.0},
		{180.0, 90.0, 270.0, 180.0},
		{0.0, 90.0, 270.0, -90.0},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_NEAR(FMath::ClampAngle(Case.Angle, Case.Min, Case.Max), Case.Expected, 1.e-9) << Case.Angle;
	}
	EXPECT_FLOAT_EQ(FMath::ClampAngle(60.0f, -30.0f, 30.0f), 30.0f);
}
