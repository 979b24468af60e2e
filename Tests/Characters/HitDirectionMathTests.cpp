// The character base picks a hit-reaction section from the angle between its forward vector and the
// direction to the impact (acos of their dot product, signed by the cross product's Z). This checks that
// Core's vector maths give that angle, at the section bounds too.
#include "CorePrinters.h"
#include "Math/Rotator.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"
#include <cmath>
#include <gtest/gtest.h>

namespace
{
	double HitAngle(const FVector& Forward, const FVector& ToImpact)
	{
		const FVector ToHit = ToImpact.GetSafeNormal();
		double Theta = FMath::RadiansToDegrees(FMath::Acos(FVector::DotProduct(Forward, ToHit)));
		if (FVector::CrossProduct(Forward, ToHit).Z < 0.0)
		{
			Theta = -Theta;
		}
		return Theta;
	}
}

TEST(HitDirectionMath, AnglesAroundACharacterAreSignedToTheRight)
{
	struct FCase
	{
		double Yaw;
		FVector ToImpact;
		double Expected;
	};
	const FCase Cases[] = {
		{0.0, FVector(100.0, 0.0, 0.0), 0.0},
		{0.0, FVector(-100.0, 0.0, 0.0), 180.0},
		{0.0, FVector(0.0, 100.0, 0.0), 90.0},
		{0.0, FVector(0.0, -100.0, 0.0), -90.0},
		{0.0, FVector(100.0, 100.0, 0.0), 45.0},
		{0.0, FVector(100.0, -100.0, 0.0), -45.0},
		{0.0, FVector(-100.0, 100.0, 0.0), 135.0},
		{0.0, FVector(-100.0, -100.0, 0.0), -135.0},
		{90.0, FVector(-100.0, 0.0, 0.0), 90.0},
		{90.0, FVector(100.0, 100.0, 0.0), -45.0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << "yaw " << Case.Yaw << " to " << TCHAR_TO_UTF8(*Case.ToImpact.ToString()));
		EXPECT_DOUBLE_EQ(HitAngle(FRotator(0.0, Case.Yaw, 0.0).Vector(), Case.ToImpact), Case.Expected);
	}
}

// The unit-axis diagonals land on the bounds exactly, so the half-open section ranges decide them.
TEST(HitDirectionMath, DiagonalsOfEqualPartsLandExactlyOnTheBounds)
{
	const FVector Forward(1.0, 0.0, 0.0);
	EXPECT_EQ(HitAngle(Forward, FVector(100.0, 100.0, 0.0)), 45.0);
	EXPECT_EQ(HitAngle(Forward, FVector(100.0, -100.0, 0.0)), -45.0);
	EXPECT_EQ(HitAngle(Forward, FVector(-100.0, 100.0, 0.0)), 135.0);
	EXPECT_EQ(HitAngle(Forward, FVector(-100.0, -100.0, 0.0)), -135.0);
}

TEST(HitDirectionMath, AnImpactAtTheCharactersOwnPlaceGivesNinetyDegrees)
{
	EXPECT_EQ(FVector(0.0, 0.0, 0.0).GetSafeNormal(), FVector::ZeroVector);
	EXPECT_EQ(FVector(1e-5, 0.0, 0.0).GetSafeNormal(), FVector::ZeroVector);
	EXPECT_EQ(HitAngle(FVector(1.0, 0.0, 0.0), FVector::ZeroVector), 90.0);
}

// Normalising rounds: a forward vector and an impact straight ahead of it can have a dot product just
// above 1, where an unclamped arc cosine would give NaN.
TEST(HitDirectionMath, StraightAheadOfATurnedCharacterIsZeroNotNaN)
{
	const FVector Forward = FRotator(0.0, 8.0, 0.0).Vector();
	const FVector ToHit = (Forward * 250.0).GetSafeNormal();
	ASSERT_GT(FVector::DotProduct(Forward, ToHit), 1.0);
	const double Theta = HitAngle(Forward, Forward * 250.0);
	EXPECT_FALSE(std::isnan(Theta));
	EXPECT_EQ(Theta, 0.0);
}
