/*
 * Checks that the three forms of a rotation, FRotator angles, FQuat and FRotationMatrix, describe
 * the same turn and convert into one another. It first fixes the axis conventions with quarter
 * turns, then builds frames from a direction, and then sends a list of rotators through quaternion
 * and matrix. Rotator arguments are pitch, yaw and roll, in degrees. Near straight up or down
 * several sets of angles describe one rotation, so those cases are compared by their effect on a
 * vector instead of by their angles.
 */
#include <gtest/gtest.h>

#include "CorePrinters.h"

namespace
{
	// Absorbs the rounding of sines and cosines; a quarter turn rarely gives an exact zero.
	constexpr double Tolerance = 1.e-9;

	// Compares within a tolerance and prints both vectors on failure. The failure is reported at
	// the line inside this helper, so loops add a trace label to tell their cases apart.
	void ExpectVectorNear(const FVector& Actual, const FVector& Expected, double InTolerance = Tolerance)
	{
		EXPECT_TRUE(Actual.Equals(Expected, InTolerance)) << TCHAR_TO_UTF8(*Actual.ToString()) << " vs "
														 << TCHAR_TO_UTF8(*Expected.ToString());
	}
}

TEST(FRotationMatrix, AxesAtYaw90FollowTheLeftHandedFrame)
{
	// Forward +X turns to +Y, and the old +Y turns on to -X, while Z is the axis and stays.
	const FRotationMatrix Matrix(FRotator(0.0, 90.0, 0.0));
	ExpectVectorNear(Matrix.GetUnitAxis(EAxis::X), FVector(0.0, 1.0, 0.0));
	ExpectVectorNear(Matrix.GetUnitAxis(EAxis::Y), FVector(-1.0, 0.0, 0.0));
	ExpectVectorNear(Matrix.GetUnitAxis(EAxis::Z), FVector(0.0, 0.0, 1.0));
}

TEST(FRotationMatrix, PitchRaisesTheNoseAndRollTiltsTheRightAxisDown)
{
	// Positive pitch lifts forward to +Z and tips the up axis back to -X.
	const FRotationMatrix Pitched(FRotator(90.0, 0.0, 0.0));
	ExpectVectorNear(Pitched.GetUnitAxis(EAxis::X), FVector(0.0, 0.0, 1.0));
	ExpectVectorNear(Pitched.GetUnitAxis(EAxis::Z), FVector(-1.0, 0.0, 0.0));

	// Positive roll sends the right axis to -Z and the up axis to +Y.
	const FRotationMatrix Rolled(FRotator(0.0, 0.0, 90.0));
	ExpectVectorNear(Rolled.GetUnitAxis(EAxis::Y), FVector(0.0, 0.0, -1.0));
	ExpectVectorNear(Rolled.GetUnitAxis(EAxis::Z), FVector(0.0, 1.0, 0.0));
}

TEST(FRotationMatrix, ScaledAxisIsTheRawRow)
{
	// Row 1 is the Y axis. Its length is 5, from 3 and 4, so the scaled axis returns the row as
	// stored and the unit axis divides it to 0.6 and 0.8.
	FMatrix Matrix;
	Matrix.M[1][0] = 0.0;
	Matrix.M[1][1] = 3.0;
	Matrix.M[1][2] = 4.0;
	EXPECT_EQ(Matrix.GetScaledAxis(EAxis::Y), FVector(0.0, 3.0, 4.0));
	ExpectVectorNear(Matrix.GetUnitAxis(EAxis::Y), FVector(0.0, 0.6, 0.8));
}

TEST(FRotationMatrix, MakeFromXKeepsTheFrameUprightAndItsRotatorReproducesIt)
{
	// A direction of arbitrary length and the angles expected from the frame built on it.
	struct FCase
	{
		const char* Label;
		FVector X;
		FRotator Expected;
	};
	const FCase Cases[] = {
		{"forward", FVector(1.0, 0.0, 0.0), FRotator(0.0, 0.0, 0.0)},
		{"right, scaled", FVector(0.0, 5.0, 0.0), FRotator(0.0, 90.0, 0.0)},
		{"back", FVector(-2.0, 0.0, 0.0), FRotator(0.0, 180.0, 0.0)},
		{"left", FVector(0.0, -1.0, 0.0), FRotator(0.0, -90.0, 0.0)},
		{"forward and up", FVector(1.0, 0.0, 1.0), FRotator(45.0, 0.0, 0.0)},
		{"right and down", FVector(0.0, 3.0, -3.0), FRotator(-45.0, 90.0, 0.0)},
		// Straight up or down the world's X is the reference: the frame turns over it, so the roll shows.
		{"straight up", FVector(0.0, 0.0, 3.0), FRotator(90.0, 0.0, 180.0)},
		{"straight down", FVector(0.0, 0.0, -1.0), FRotator(-90.0, 0.0, 0.0)},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		const FMatrix Matrix = FRotationMatrix::MakeFromX(Case.X);
		const FVector X = Matrix.GetScaledAxis(EAxis::X);
		const FVector Y = Matrix.GetScaledAxis(EAxis::Y);
		const FVector Z = Matrix.GetScaledAxis(EAxis::Z);
		ExpectVectorNear(X, Case.X.GetSafeNormal());
		EXPECT_NEAR(Y.Size(), 1.0, Tolerance);
		EXPECT_NEAR(Z.Size(), 1.0, Tolerance);
		// The operator | is the dot product, so zero means perpendicular.
		EXPECT_NEAR(X | Y, 0.0, Tolerance);
		EXPECT_NEAR(X | Z, 0.0, Tolerance);
		// Unit length and right angles would also allow a mirrored frame; the cross product rules
		// that out.
		ExpectVectorNear(FVector::CrossProduct(X, Y), Z);

		const FRotator Rotator = Matrix.Rotator();
		EXPECT_TRUE(Rotator.Equals(Case.Expected, 1.e-9)) << TCHAR_TO_UTF8(*Rotator.ToString());
		// Rebuilding from the angles must give back all three axes, which also covers the roll of
		// the vertical cases.
		const FRotationMatrix Back(Rotator);
		ExpectVectorNear(Back.GetScaledAxis(EAxis::X), X);
		ExpectVectorNear(Back.GetScaledAxis(EAxis::Y), Y);
		ExpectVectorNear(Back.GetScaledAxis(EAxis::Z), Z);
	}

	// No direction gives no turn.
	const FMatrix None = FRotationMatrix::MakeFromX(FVector::ZeroVector);
	// A zero vector cannot be normalised; the X row stays zero, and the angles must still come out
	// as zeros and not NaN.
	EXPECT_EQ(None.GetScaledAxis(EAxis::X), FVector::ZeroVector);
	EXPECT_EQ(None.Rotator(), FRotator::ZeroRotator);
}

TEST(FRotationMatrix, TheRotatorOfAFacingRoundTripsItsPitchAndYawWithNoRoll)
{
	// These facings have no roll and stay off the vertical, so the upright frame from MakeFromX
	// can represent each one exactly.
	for (const FRotator& Facing : {FRotator(10.0, 20.0, 0.0), FRotator(-60.0, 170.0, 0.0), FRotator(89.0, -135.0, 0.0),
			 FRotator(0.0, 180.0, 0.0), FRotator(-30.0, -90.0, 0.0)})
	{
		// The factor 250 shows that the length of the direction does not affect the angles.
		const FRotator Back = FRotationMatrix::MakeFromX(Facing.Vector() * 250.0).Rotator();
		EXPECT_TRUE(Back.Equals(Facing, 1.e-9)) << TCHAR_TO_UTF8(*Back.ToString()) << " from " << TCHAR_TO_UTF8(*Facing.ToString());
		EXPECT_NEAR(Back.Roll, 0.0, 1.e-9);
	}
}

// Carries the rotator under test and no state of its own; the list of rotators is supplied by the
// instantiation below the test.
class FRotatorQuatRoundTrip : public ::testing::TestWithParam<FRotator>
{
};

TEST_P(FRotatorQuatRoundTrip, QuaternionAgreesWithTheMatrixAndConvertsBack)
{
	const FRotator Rotator = GetParam();
	const FQuat Quat = Rotator.Quaternion();
	const FRotationMatrix Matrix(Rotator);

	// The quaternion must turn the unit axes exactly as the rotation matrix does.
	ExpectVectorNear(Quat.GetForwardVector(), Matrix.GetUnitAxis(EAxis::X));
	ExpectVectorNear(Quat.GetRightVector(), Matrix.GetUnitAxis(EAxis::Y));
	ExpectVectorNear(Quat.GetUpVector(), Matrix.GetUnitAxis(EAxis::Z));
	ExpectVectorNear(Rotator.Vector(), Matrix.GetUnitAxis(EAxis::X));

	const FRotator Back = Quat.Rotator();
	// Compares what the two rotations do to a vector, which holds even where the angles differ.
	// The three components are unequal, so swapped axes would show.
	ExpectVectorNear(Back.Quaternion().RotateVector(FVector(1.0, 2.0, 3.0)), Quat.RotateVector(FVector(1.0, 2.0, 3.0)), 1.e-6);
	// At a pitch of 90 or -90, yaw and roll turn about the same line, and only their combination
	// is fixed. The angles are therefore compared below 89 degrees; the pitch is normalised first
	// because the input may be wound.
	if (FMath::Abs(Rotator.GetNormalized().Pitch) < 89.0)
	{
		EXPECT_TRUE(Back.Equals(Rotator, 1.e-6)) << TCHAR_TO_UTF8(*Back.ToString());
	}
}

// Includes both vertical pitches, a roll next to 180 and a wound rotator: yaw 400 and roll -370
// amount to 40 and -10, and Equals ignores whole turns.
INSTANTIATE_TEST_SUITE_P(Rotators, FRotatorQuatRoundTrip,
	::testing::Values(FRotator(0.0, 0.0, 0.0), FRotator(0.0, 90.0, 0.0), FRotator(30.0, 0.0, 0.0), FRotator(0.0, 0.0, 45.0),
		FRotator(10.0, 20.0, 30.0), FRotator(-60.0, 170.0, -120.0), FRotator(45.0, -135.0, 179.0), FRotator(90.0, 30.0, 0.0),
		FRotator(-90.0, 0.0, 20.0), FRotator(0.0, 400.0, -370.0)));

TEST(FQuat, IdentityAxisAngleAndInverse)
{
	const FVector V(1.0, 2.0, 3.0);
	EXPECT_EQ(FQuat::Identity.RotateVector(V), V);
	// A default-constructed quaternion is the identity, not four zeros.
	EXPECT_EQ(FQuat().RotateVector(V), V);

	// About +Z by +90 degrees turns +X toward +Y, matching yaw.
	const FQuat AboutZ(FVector::UpVector, UE_DOUBLE_PI / 2.0);
	ExpectVectorNear(AboutZ.RotateVector(FVector::ForwardVector), FVector::RightVector);
	EXPECT_NEAR(AboutZ.Rotator().Yaw, 90.0, 1.e-9);

	// UnrotateVector has to undo RotateVector, and the next two lines ask the same of Inverse.
	ExpectVectorNear(AboutZ.UnrotateVector(AboutZ.RotateVector(V)), V);
	ExpectVectorNear(AboutZ.Inverse().RotateVector(FVector::RightVector), FVector::ForwardVector);
	ExpectVectorNear((AboutZ * AboutZ.Inverse()).RotateVector(V), V);
	EXPECT_TRUE(FQuat(FRotator(0.0, 90.0, 0.0)).Rotator().Equals(FRotator(0.0, 90.0, 0.0)));
}

TEST(FQuat, ProductAppliesTheRightOperandFirst)
{
	const FQuat Yaw90 = FRotator(0.0, 90.0, 0.0).Quaternion();
	const FQuat Pitch90 = FRotator(90.0, 0.0, 0.0).Quaternion();
	// Pitch first sends forward to up, which yaw leaves alone; yaw first sends it to right, which pitch leaves alone.
	ExpectVectorNear((Yaw90 * Pitch90).RotateVector(FVector::ForwardVector), FVector::UpVector);
	ExpectVectorNear((Pitch90 * Yaw90).RotateVector(FVector::ForwardVector), FVector::RightVector);
	// States the rule directly: the product acts like applying Pitch90 and then Yaw90.
	ExpectVectorNear((Yaw90 * Pitch90).RotateVector(FVector::ForwardVector), Yaw90.RotateVector(Pitch90.RotateVector(FVector::ForwardVector)));
}

TEST(FRotator, NormalizationAndComparison)
{
	// NormalizeAxis brings an angle into the range above -180 up to and including 180: 270 becomes
	// -90, and -180 becomes 180.
	EXPECT_DOUBLE_EQ(FRotator::NormalizeAxis(270.0), -90.0);
	EXPECT_DOUBLE_EQ(FRotator::NormalizeAxis(-180.0), 180.0);
	EXPECT_DOUBLE_EQ(FRotator::NormalizeAxis(540.0), 180.0);
	// ClampAxis uses the range from 0 up to but excluding 360, so two full turns give 0.
	EXPECT_DOUBLE_EQ(FRotator::ClampAxis(-90.0), 270.0);
	EXPECT_DOUBLE_EQ(FRotator::ClampAxis(720.0), 0.0);

	// 370 loses one turn, -190 gains one to become 170, and 720 loses two. GetNormalized returns
	// the result, while Normalize changes the rotator itself.
	FRotator Wound(370.0, -190.0, 720.0);
	EXPECT_EQ(Wound.GetNormalized(), FRotator(10.0, 170.0, 0.0));
	Wound.Normalize();
	EXPECT_EQ(Wound, FRotator(10.0, 170.0, 0.0));

	EXPECT_TRUE(FRotator(0.0, 360.0, 0.0).Equals(FRotator::ZeroRotator));
	// The angles are 359.99999 apart as numbers but 0.00001 apart across the seam at 180.
	EXPECT_TRUE(FRotator(0.0, 179.99999, 0.0).Equals(FRotator(0.0, -180.0, 0.0)));
	EXPECT_FALSE(FRotator(0.0, 10.0, 0.0).Equals(FRotator(0.0, 10.1, 0.0)));
	// Whole turns count as zero, and the small roll is within the default tolerance.
	EXPECT_TRUE(FRotator(720.0, -360.0, 0.00001).IsNearlyZero());
	EXPECT_FALSE(FRotator(0.0, 1.0, 0.0).IsNearlyZero());
}

TEST(FRotator, ArithmeticRotateAndText)
{
	EXPECT_EQ(FRotator(1.0, 2.0, 3.0) + FRotator(10.0, 20.0, 30.0), FRotator(11.0, 22.0, 33.0));
	EXPECT_EQ(FRotator(10.0, 20.0, 30.0) - FRotator(1.0, 2.0, 3.0), FRotator(9.0, 18.0, 27.0));
	EXPECT_EQ(FRotator(1.0, 2.0, 3.0) * 2.0, FRotator(2.0, 4.0, 6.0));

	const FRotator Yaw90(0.0, 90.0, 0.0);
	// The 5 lies along the yaw axis and must pass through unchanged.
	ExpectVectorNear(Yaw90.RotateVector(FVector(1.0, 0.0, 5.0)), FVector(0.0, 1.0, 5.0));
	ExpectVectorNear(Yaw90.UnrotateVector(FVector(0.0, 1.0, 5.0)), FVector(1.0, 0.0, 5.0));
	// Roll turns about the forward axis, so it cannot change the facing direction.
	ExpectVectorNear(FRotator(0.0, 0.0, 77.0).Vector(), FVector::ForwardVector);
	EXPECT_STREQ(*FRotator(1.0, 90.0, -2.5).ToString(), TEXT("P=1.000000 Y=90.000000 R=-2.500000"));
}
