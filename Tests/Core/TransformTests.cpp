/*
 * Checks that a transform applies scale, then rotation, then translation, and that products,
 * inverses and relative transforms agree with that order. The fixture's two constant transforms
 * feed most of the cases, and results go through one tolerant vector comparison. Expected values
 * are worked out by hand or by applying the transforms one after another, so a change of
 * multiplication order shows up as a wrong position.
 */
#include <gtest/gtest.h>

#include "CorePrinters.h"

namespace
{
	void ExpectVectorNear(const FVector& Actual, const FVector& Expected)
	{
		// The tolerance absorbs rounding from the trigonometry of the rotations. Failures are
		// reported at this line for every caller, so the printed vectors help tell the calls
		// apart.
		EXPECT_TRUE(Actual.Equals(Expected, 1.e-9)) << TCHAR_TO_UTF8(*Actual.ToString()) << " vs "
												   << TCHAR_TO_UTF8(*Expected.ToString());
	}
}

class FTransformTest : public ::testing::Test
{
protected:
	// Scale by 2, turn 90 degrees to the right, then move forward 100.
	const FTransform Local{FRotator(0.0, 90.0, 0.0), FVector(100.0, 0.0, 0.0), FVector(2.0)};
	// Move up 10.
	const FTransform Parent{FVector(0.0, 0.0, 10.0)};
};

TEST_F(FTransformTest, TransformsPositionsAndDirections)
{
	// Scale gives (2, 0, 0), the turn gives (0, 2, 0), and the move adds 100 to X.
	ExpectVectorNear(Local.TransformPosition(FVector(1.0, 0.0, 0.0)), FVector(100.0, 2.0, 0.0));
	// A direction is scaled and turned but not moved, hence no 100 here.
	ExpectVectorNear(Local.TransformVector(FVector(1.0, 0.0, 0.0)), FVector(0.0, 2.0, 0.0));
	// The steps are undone in reverse: subtract the move, turn back, then halve.
	ExpectVectorNear(Local.InverseTransformPosition(FVector(100.0, 2.0, 0.0)), FVector(1.0, 0.0, 0.0));
	ExpectVectorNear(Local.InverseTransformVector(FVector(0.0, 2.0, 0.0)), FVector(1.0, 0.0, 0.0));
}

TEST_F(FTransformTest, ProductAppliesTheLeftOperandFirst)
{
	const FVector Point(1.0, 0.0, 0.0);
	const FTransform LocalThenParent = Local * Parent;
	ExpectVectorNear(LocalThenParent.TransformPosition(Point), Parent.TransformPosition(Local.TransformPosition(Point)));
	ExpectVectorNear(LocalThenParent.TransformPosition(Point), FVector(100.0, 2.0, 10.0));

	// The other order moves up first, so the turn and scale also act on that offset.
	const FTransform ParentThenLocal = Parent * Local;
	// The point rises to (1, 0, 10), doubles to (2, 0, 20), turns to (0, 2, 20) and then moves 100
	// forward.
	ExpectVectorNear(ParentThenLocal.TransformPosition(Point), FVector(100.0, 2.0, 20.0));
	ExpectVectorNear(ParentThenLocal.GetLocation(), FVector(100.0, 0.0, 20.0));
	ExpectVectorNear(ParentThenLocal.GetScale3D(), FVector(2.0));
}

TEST(FTransformComposition, RotationsComposeInApplicationOrder)
{
	const FTransform PitchUp(FRotator(90.0, 0.0, 0.0), FVector::ZeroVector);
	const FTransform TurnRight(FRotator(0.0, 90.0, 0.0), FVector(0.0, 0.0, 5.0), FVector(1.0, 2.0, 1.0));
	// Pitching first points forward up, which the turn keeps; turning first points it right, which pitch keeps.
	ExpectVectorNear((PitchUp * TurnRight).TransformVector(FVector::ForwardVector), FVector::UpVector);
	ExpectVectorNear((TurnRight * PitchUp).TransformVector(FVector::ForwardVector), FVector::RightVector);
	// The turn's Y scale stretches what pitch sent there: pitch moves up to backward, untouched by Y scale.
	ExpectVectorNear((PitchUp * TurnRight).TransformVector(FVector::RightVector), FVector(-2.0, 0.0, 0.0));

	// Pitch turns about Y, the one axis whose scale is not 1, so scaling before or after the pitch
	// gives the same result. Both sides reach (4, -3, 6): pitch gives (-3, -2, 1), Y scale (-3,
	// -4, 1), the turn (4, -3, 1), and the move adds 5 to Z.
	const FVector Point(1.0, -2.0, 3.0);
	ExpectVectorNear((PitchUp * TurnRight).TransformPosition(Point), TurnRight.TransformPosition(PitchUp.TransformPosition(Point)));
}

TEST_F(FTransformTest, InverseAndRelativeTransformUndoTheProduct)
{
	const FVector Point(3.0, -4.0, 5.0);
	ExpectVectorNear(Local.Inverse().TransformPosition(Local.TransformPosition(Point)), Point);

	const FTransform World = Local * Parent;
	// World is Local * Parent, so taking Parent off the right must leave Local.
	const FTransform Relative = World.GetRelativeTransform(Parent);
	ExpectVectorNear(Relative.GetLocation(), Local.GetLocation());
	ExpectVectorNear(Relative.GetScale3D(), Local.GetScale3D());
	EXPECT_TRUE(Relative.Rotator().Equals(Local.Rotator(), 1.e-9));
	ExpectVectorNear(Relative.TransformPosition(Point), Local.TransformPosition(Point));
}

TEST_F(FTransformTest, AccessorsAndIdentity)
{
	FTransform Transform;
	ExpectVectorNear(Transform.TransformPosition(FVector(1.0, 2.0, 3.0)), FVector(1.0, 2.0, 3.0));
	ExpectVectorNear(FTransform::Identity.GetScale3D(), FVector::OneVector);

	Transform.SetLocation(FVector(5.0, 0.0, 0.0));
	Transform.SetRotation(FRotator(0.0, 180.0, 0.0).Quaternion());
	Transform.SetScale3D(FVector(1.0, 1.0, 3.0));
	ExpectVectorNear(Transform.GetLocation(), FVector(5.0, 0.0, 0.0));
	EXPECT_TRUE(Transform.Rotator().Equals(FRotator(0.0, 180.0, 0.0)));
	ExpectVectorNear(Transform.GetRotation().GetForwardVector(), FVector(-1.0, 0.0, 0.0));
	// Z scales from 1 to 3, the half turn flips X to -1, and the move brings it to 4.
	ExpectVectorNear(Transform.TransformPosition(FVector(1.0, 0.0, 1.0)), FVector(4.0, 0.0, 3.0));

	const FTransform FromQuat(FQuat::Identity, FVector(1.0, 2.0, 3.0));
	ExpectVectorNear(FromQuat.TransformPosition(FVector::ZeroVector), FVector(1.0, 2.0, 3.0));
}
