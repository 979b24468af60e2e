/*
 * Checks vector and colour values against results worked out by hand. Exact equality is used where
 * the arithmetic has no rounding, and a tolerance where square roots or angles come in. The
 * normalizing and comparison cases place inputs on both sides of the default tolerances, so
 * changing a default can break them. Inputs such as (3, 4, 12) are chosen for their whole-number
 * lengths.
 */
#include <gtest/gtest.h>

#include "CorePrinters.h"

TEST(FVectorArithmetic, OperatorsAndProducts)
{
	const FVector A(1.0, 2.0, 3.0);
	const FVector B(4.0, -5.0, 6.0);
	EXPECT_EQ(A + B, FVector(5.0, -3.0, 9.0));
	EXPECT_EQ(A - B, FVector(-3.0, 7.0, -3.0));
	EXPECT_EQ(A * B, FVector(4.0, -10.0, 18.0));
	EXPECT_EQ(A * 2.0, FVector(2.0, 4.0, 6.0));
	EXPECT_EQ(2.0f * A, FVector(2.0, 4.0, 6.0));
	EXPECT_EQ(B / 2.0, FVector(2.0, -2.5, 3.0));
	EXPECT_EQ(-A, FVector(-1.0, -2.0, -3.0));
	// The dot product is 4 - 10 + 18.
	EXPECT_DOUBLE_EQ(A | B, 12.0);
	EXPECT_DOUBLE_EQ(FVector::DotProduct(A, B), 12.0);
	EXPECT_EQ(FVector::ForwardVector ^ FVector::RightVector, FVector::UpVector) << "X cross Y is Z";
	// X is 2*6 - 3*(-5) = 27, Y is 3*4 - 1*6 = 6, and Z is 1*(-5) - 2*4 = -13.
	EXPECT_EQ(FVector::CrossProduct(A, B), FVector(27.0, 6.0, -13.0));

	FVector C = A;
	C += B;
	C -= FVector(1.0);
	C *= 2.0;
	C /= 2.0;
	// A + B is (5, -3, 9), taking 1 from each component gives (4, -4, 8), and doubling then
	// halving leaves that unchanged.
	EXPECT_EQ(C, FVector(4.0, -4.0, 8.0));
	C[1] = 9.0;
	EXPECT_DOUBLE_EQ(C[1], 9.0);
	EXPECT_DOUBLE_EQ(C[2], 8.0);
	EXPECT_NE(C, A);
}

TEST(FVectorArithmetic, StaticsAreTheUnitAxes)
{
	EXPECT_TRUE(FVector::ZeroVector.IsZero());
	EXPECT_EQ(FVector::OneVector, FVector(1.0, 1.0, 1.0));
	EXPECT_EQ(FVector::UpVector, FVector(0.0, 0.0, 1.0));
	EXPECT_EQ(FVector::ForwardVector, FVector(1.0, 0.0, 0.0));
	EXPECT_EQ(FVector::RightVector, FVector(0.0, 1.0, 0.0));
	EXPECT_EQ(FVector(), FVector::ZeroVector);
}

TEST(FVectorSize, SizesAndDistances)
{
	// The squares are 9 + 16 + 144 = 169, so the length is 13; without Z they are 25 and 5.
	const FVector V(3.0, 4.0, 12.0);
	EXPECT_DOUBLE_EQ(V.Size(), 13.0);
	EXPECT_DOUBLE_EQ(V.SizeSquared(), 169.0);
	EXPECT_DOUBLE_EQ(V.Size2D(), 5.0);
	EXPECT_DOUBLE_EQ(V.SizeSquared2D(), 25.0);
	// The difference is (3, 4, 12), the same vector as above.
	EXPECT_DOUBLE_EQ(FVector::Dist(FVector(1.0, 1.0, 1.0), FVector(4.0, 5.0, 13.0)), 13.0);
	EXPECT_DOUBLE_EQ(FVector::DistSquared(FVector::ZeroVector, V), 169.0);
	EXPECT_DOUBLE_EQ(FVector::Dist2D(FVector::ZeroVector, V), 5.0);
	// The heights 100 and 12 play no part in a flat distance.
	EXPECT_DOUBLE_EQ(FVector::DistXY(FVector(0.0, 0.0, 100.0), V), 5.0);
}

TEST(FVectorNormal, SafeNormalOfZeroAndTinyVectorsIsZero)
{
	EXPECT_EQ(FVector::ZeroVector.GetSafeNormal(), FVector::ZeroVector);
	EXPECT_EQ(FVector(1.e-5, 0.0, 0.0).GetSafeNormal(), FVector::ZeroVector) << "squared size 1e-10 is below the tolerance";
	// The tolerance is compared with the squared length: 0.1 squared is 0.01, below 0.5.
	EXPECT_EQ(FVector(0.1, 0.0, 0.0).GetSafeNormal(0.5), FVector::ZeroVector);
	// Squared size 1e-6 is above the default tolerance, so this short vector still gets a
	// direction.
	EXPECT_TRUE(FVector(1.e-3, 0.0, 0.0).GetSafeNormal().Equals(FVector::ForwardVector));
	EXPECT_FALSE(std::isnan(FVector(1.e-30, 0.0, 0.0).GetSafeNormal().X));
}

TEST(FVectorNormal, SafeNormalScalesToUnitLength)
{
	const FVector Normal = FVector(0.0, 3.0, 4.0).GetSafeNormal();
	EXPECT_NEAR(Normal.Size(), 1.0, 1.e-12);
	EXPECT_TRUE(Normal.Equals(FVector(0.0, 0.6, 0.8), 1.e-12));

	// Z is dropped before the length is taken, so the divisor is 5 and not the full 3D length.
	const FVector Flat = FVector(3.0, 4.0, 50.0).GetSafeNormal2D();
	EXPECT_TRUE(Flat.Equals(FVector(0.6, 0.8, 0.0), 1.e-12));
	// A vertical vector has no flat direction, which gives zero instead of a division by zero.
	EXPECT_EQ(FVector(0.0, 0.0, 5.0).GetSafeNormal2D(), FVector::ZeroVector);
	// The flat length is already 1, yet Z must still be cleared.
	EXPECT_EQ(FVector(1.0, 0.0, 5.0).GetSafeNormal2D(), FVector(1.0, 0.0, 0.0));

	FVector InPlace(0.0, 0.0, -2.0);
	EXPECT_TRUE(InPlace.Normalize());
	EXPECT_EQ(InPlace, FVector(0.0, 0.0, -1.0));
	FVector Tiny(1.e-6, 0.0, 0.0);
	EXPECT_FALSE(Tiny.Normalize());
	EXPECT_EQ(Tiny, FVector(1.e-6, 0.0, 0.0)) << "a failed Normalize leaves the vector alone";
}

TEST(FVectorComparison, NearlyZeroEqualsAndExactEquality)
{
	// Each component is compared on its own; the default tolerance lies between 5e-5 and 2e-4.
	EXPECT_TRUE(FVector(5.e-5, -5.e-5, 0.0).IsNearlyZero());
	EXPECT_FALSE(FVector(2.e-4, 0.0, 0.0).IsNearlyZero());
	EXPECT_TRUE(FVector(2.e-4, 0.0, 0.0).IsNearlyZero(1.e-3));
	EXPECT_FALSE(FVector(1.e-12, 0.0, 0.0).IsZero());
	EXPECT_TRUE(FVector(1.0, 2.0, 3.0).Equals(FVector(1.00005, 2.0, 2.99995)));
	EXPECT_FALSE(FVector(1.0, 2.0, 3.0).Equals(FVector(1.001, 2.0, 3.0)));
	// The same 0.00005 difference that Equals accepts makes the operator report inequality.
	EXPECT_FALSE(FVector(1.0, 2.0, 3.0) == FVector(1.00005, 2.0, 3.0));
}

TEST(FVectorClamp, ClampedToMaxSizeKeepsTheDirection)
{
	// A vector shorter than the limit comes back exactly as it was, with no rounding from
	// rescaling.
	EXPECT_EQ(FVector(3.0, 4.0, 0.0).GetClampedToMaxSize(10.0), FVector(3.0, 4.0, 0.0));
	// Length 5 limited to 2.5 halves each component.
	EXPECT_TRUE(FVector(3.0, 4.0, 0.0).GetClampedToMaxSize(2.5).Equals(FVector(1.5, 2.0, 0.0), 1.e-12));
	EXPECT_EQ(FVector(3.0, 4.0, 0.0).GetClampedToMaxSize(0.0), FVector::ZeroVector);
}

TEST(FVectorRotation, RotationPointsAlongTheVector)
{
	const FRotator Right = FVector(0.0, 5.0, 0.0).Rotation();
	EXPECT_NEAR(Right.Yaw, 90.0, 1.e-9);
	EXPECT_NEAR(Right.Pitch, 0.0, 1.e-9);
	// A direction says nothing about roll, so it is exactly zero.
	EXPECT_EQ(Right.Roll, 0.0);

	const FRotator Up45 = FVector(1.0, 0.0, 1.0).Rotation();
	EXPECT_NEAR(Up45.Pitch, 45.0, 1.e-9);
	EXPECT_NEAR(Up45.Yaw, 0.0, 1.e-9);

	// Negative X needs a yaw beyond 90 degrees and negative Z a downward pitch, so a mistake in
	// quadrant or sign would break the round trip.
	const FVector Direction(-2.0, 3.0, -1.5);
	EXPECT_TRUE(Direction.Rotation().Vector().Equals(Direction.GetSafeNormal(), 1.e-12));
}

TEST(FVectorText, ToStringUsesThreeDecimals)
{
	EXPECT_STREQ(*FVector(1.0, 2.0, 3.0).ToString(), TEXT("X=1.000 Y=2.000 Z=3.000"));
	// The last digit is rounded, not cut off: 1234.5678 becomes 1234.568.
	EXPECT_STREQ(*FVector(-0.5, 1234.5678, 0.0).ToString(), TEXT("X=-0.500 Y=1234.568 Z=0.000"));
}

TEST(FVector2D, ArithmeticAndSize)
{
	const FVector2D A(3.0, 4.0);
	EXPECT_DOUBLE_EQ(A.Size(), 5.0);
	EXPECT_DOUBLE_EQ(A.SizeSquared(), 25.0);
	EXPECT_EQ(A + FVector2D(1.0, 1.0), FVector2D(4.0, 5.0));
	EXPECT_EQ(A - A, FVector2D::ZeroVector);
	EXPECT_EQ(A * 2.0, FVector2D(6.0, 8.0));
	EXPECT_EQ(A / 2.0, FVector2D(1.5, 2.0));
	EXPECT_EQ(-A, FVector2D(-3.0, -4.0));
	EXPECT_NE(A, FVector2D(3.0, 4.5));
	FVector2D B = A;
	B += FVector2D(1.0);
	B *= 0.5;
	EXPECT_EQ(B, FVector2D(2.0, 2.5));
}

TEST(FColors, ConstantsAndChannelOrder)
{
	EXPECT_EQ(FLinearColor::Red, FLinearColor(1.0f, 0.0f, 0.0f, 1.0f));
	EXPECT_EQ(FLinearColor::Transparent.A, 0.0f);
	// Leaving alpha out means opaque, the same as passing 1.
	EXPECT_EQ(FLinearColor::White, FLinearColor(1.0f, 1.0f, 1.0f));
	EXPECT_EQ(FColor::Red.R, 255);
	EXPECT_EQ(FColor::Red.B, 0);
	EXPECT_EQ(FColor::Black.A, 255);
	EXPECT_EQ(FColor::Transparent.A, 0);

	// The engine lays the channels out B, G, R, A.
	const FColor Color(1, 2, 3, 4);
	// The constructor takes R, G, B, A, but the bytes are read in memory order, so blue, 3, comes
	// first.
	const uint8* Bytes = reinterpret_cast<const uint8*>(&Color);
	EXPECT_EQ(Bytes[0], 3);
	EXPECT_EQ(Bytes[1], 2);
	EXPECT_EQ(Bytes[2], 1);
	EXPECT_EQ(Bytes[3], 4);
}
