/*
 * Builds rotation matrices, either from pitch, yaw and roll or from a single forward direction.
 */
#include "Math/RotationMatrix.h"

FRotationMatrix::FRotationMatrix(const FRotator& Rot)
{
	const double PitchRad = FMath::DegreesToRadians(Rot.Pitch);
	const double YawRad = FMath::DegreesToRadians(Rot.Yaw);
	const double RollRad = FMath::DegreesToRadians(Rot.Roll);
	const double SP = FMath::Sin(PitchRad);
	const double CP = FMath::Cos(PitchRad);
	const double SY = FMath::Sin(YawRad);
	const double CY = FMath::Cos(YawRad);
	const double SR = FMath::Sin(RollRad);
	const double CR = FMath::Cos(RollRad);

	// Rows are the rotated X (forward), Y (right) and Z (up) axes.
	M[0][0] = CP * CY;
	M[0][1] = CP * SY;
	M[0][2] = SP;
	// With no pitch or roll, a yaw of 90 gives X (0, 1, 0) and Y (-1, 0, 0). FMatrix::Rotator
	// relies on these rows to measure roll, so signs must change in both places together.
	M[1][0] = SR * SP * CY - CR * SY;
	M[1][1] = SR * SP * SY + CR * CY;
	M[1][2] = -SR * CP;
	M[2][0] = -(CR * SP * CY + SR * SY);
	M[2][1] = CY * SR - CR * SP * SY;
	M[2][2] = CR * CP;
	M[3][3] = 1.0;
}

FMatrix FRotationMatrix::MakeFromX(const FVector& XAxis)
{
	const FVector NewX = XAxis.GetSafeNormal();
	// Straight up or down the world's X serves as the up reference instead.
	const FVector UpVector = FMath::Abs(NewX.Z) < (1.0 - UE_KINDA_SMALL_NUMBER) ? FVector(0.0, 0.0, 1.0) : FVector(1.0, 0.0, 0.0);
	// The up reference is seldom perpendicular to X, so this product needs normalising; NewZ comes
	// from two perpendicular unit vectors and does not. X (1, 0, 0) gives Y (0, 1, 0) and Z (0, 0,
	// 1).
	const FVector NewY = FVector::CrossProduct(UpVector, NewX).GetSafeNormal();
	const FVector NewZ = FVector::CrossProduct(NewX, NewY);

	FMatrix Result;
	const FVector Axes[3] = {NewX, NewY, NewZ};
	for (int32 Row = 0; Row < 3; ++Row)
	{
		Result.M[Row][0] = Axes[Row].X;
		Result.M[Row][1] = Axes[Row].Y;
		Result.M[Row][2] = Axes[Row].Z;
	}
	Result.M[3][3] = 1.0;
	return Result;
}
