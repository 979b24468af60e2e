/*
 * Builds quaternions from rotators or an axis and angle, and converts them back to rotators.
 */
#include "Math/Quat.h"

FQuat::FQuat(const FRotator& R)
{
	*this = R.Quaternion();
}

FQuat::FQuat(const FVector& Axis, double AngleRad)
{
	// Axis must have unit length for a unit result: 180 degrees about Z gives (0, 0, 1, 0).
	const double HalfAngle = 0.5 * AngleRad;
	const double S = FMath::Sin(HalfAngle);
	X = S * Axis.X;
	Y = S * Axis.Y;
	Z = S * Axis.Z;
	W = FMath::Cos(HalfAngle);
}

FRotator FQuat::Rotator() const
{
	// Sine of the pitch; near +-1 the yaw and roll axes line up and only their sum is defined.
	const double SingularityTest = Z * X - W * Y;
	const double YawY = 2.0 * (W * Z + X * Y);
	const double YawX = 1.0 - 2.0 * (FMath::Square(Y) + FMath::Square(Z));
	// The tested value is half the sine, so its limit is 0.5; this threshold catches pitches
	// within about 0.08 degrees of vertical.
	constexpr double SingularityThreshold = 0.4999995;

	FRotator Result;
	Result.Yaw = FMath::RadiansToDegrees(FMath::Atan2(YawY, YawX));
	if (SingularityTest < -SingularityThreshold)
	{
		Result.Pitch = -90.0;
		// Here twice Atan2(X, W) is minus the sum of yaw and roll, so removing the yaw leaves the
		// roll; at +90 it is yaw minus roll.
		Result.Roll = FRotator::NormalizeAxis(-Result.Yaw - 2.0 * FMath::RadiansToDegrees(FMath::Atan2(X, W)));
	}
	else if (SingularityTest > SingularityThreshold)
	{
		Result.Pitch = 90.0;
		Result.Roll = FRotator::NormalizeAxis(Result.Yaw - 2.0 * FMath::RadiansToDegrees(FMath::Atan2(X, W)));
	}
	else
	{
		Result.Pitch = FMath::RadiansToDegrees(FMath::Asin(2.0 * SingularityTest));
		Result.Roll = FMath::RadiansToDegrees(
			FMath::Atan2(-2.0 * (W * X + Y * Z), 1.0 - 2.0 * (FMath::Square(X) + FMath::Square(Y))));
	}
	return Result;
}
