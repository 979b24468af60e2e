/*
 * Reads axes out of a matrix and turns its rotation back into pitch, yaw and roll.
 */
#include "Math/Matrix.h"
#include "Math/RotationMatrix.h"

FVector FMatrix::GetScaledAxis(EAxis::Type Axis) const
{
	switch (Axis)
	{
	case EAxis::X:
		return FVector(M[0][0], M[0][1], M[0][2]);
	case EAxis::Y:
		return FVector(M[1][0], M[1][1], M[1][2]);
	case EAxis::Z:
		return FVector(M[2][0], M[2][1], M[2][2]);
	default:
		ensureMsgf(false, TEXT("GetScaledAxis needs EAxis::X, Y or Z"));
		// An ensure returns, so a bad axis still needs a result.
		return FVector::ZeroVector;
	}
}

FVector FMatrix::GetUnitAxis(EAxis::Type Axis) const
{
	return GetScaledAxis(Axis).GetSafeNormal();
}

FRotator FMatrix::Rotator() const
{
	const FVector XAxis = GetScaledAxis(EAxis::X);
	const FVector YAxis = GetScaledAxis(EAxis::Y);
	const FVector ZAxis = GetScaledAxis(EAxis::Z);

	// Pitch is the X axis's rise over its horizontal length: (1, 0, 1) gives 45 degrees. Both
	// angles depend on ratios, so the length of X cancels out.
	FRotator Rotation(FMath::RadiansToDegrees(FMath::Atan2(XAxis.Z, FMath::Sqrt(XAxis.X * XAxis.X + XAxis.Y * XAxis.Y))),
		FMath::RadiansToDegrees(FMath::Atan2(XAxis.Y, XAxis.X)), 0.0);

	// The roll is the turn of the actual Y axis away from the Y axis that pitch and yaw alone give.
	const FVector UnrolledY = FRotationMatrix(Rotation).GetScaledAxis(EAxis::Y);
	// With no pitch or yaw, a roll of 90 makes Y (0, 0, -1) and Z (0, 1, 0); against UnrolledY (0,
	// 1, 0) that is Atan2(1, 0), 90 again.
	Rotation.Roll = FMath::RadiansToDegrees(
		FMath::Atan2(FVector::DotProduct(ZAxis, UnrolledY), FVector::DotProduct(YAxis, UnrolledY)));
	return Rotation;
}
