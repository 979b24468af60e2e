/*
 * Element access, normalizing, clamping, comparison and conversion for FVector. Normalizing and
 * clamping first compare squared lengths, so an inverse square root is computed only when the
 * vector must be scaled. The tolerance given to the normalizing methods is therefore a squared
 * length, while IsNearlyZero and Equals apply theirs to each component. Normalize works in place
 * and leaves a too-short vector as it was; the GetSafe variants return ZeroVector instead.
 */
#include "Math/Vector.h"

#include "Math/Rotator.h"

double& FVector::operator[](int32 Index)
{
	checkf(Index >= 0 && Index < 3, TEXT("FVector index out of range: %d"), Index);
	return Index == 0 ? X : (Index == 1 ? Y : Z);
}

double FVector::operator[](int32 Index) const
{
	checkf(Index >= 0 && Index < 3, TEXT("FVector index out of range: %d"), Index);
	return Index == 0 ? X : (Index == 1 ? Y : Z);
}

FVector FVector::GetSafeNormal(double Tolerance) const
{
	const double SquareSum = SizeSquared();
	if (SquareSum == 1.0)
	{
		return *this;
	}
	if (SquareSum < Tolerance)
	{
		return ZeroVector;
	}
	return *this * FMath::InvSqrt(SquareSum);
}

FVector FVector::GetSafeNormal2D(double Tolerance) const
{
	const double SquareSum = SizeSquared2D();
	if (SquareSum == 1.0)
	{
		return FVector(X, Y, 0.0);
	}
	if (SquareSum < Tolerance)
	{
		return ZeroVector;
	}
	const double Scale = FMath::InvSqrt(SquareSum);
	return FVector(X * Scale, Y * Scale, 0.0);
}

bool FVector::Normalize(double Tolerance)
{
	const double SquareSum = SizeSquared();
	if (SquareSum > Tolerance)
	{
		*this *= FMath::InvSqrt(SquareSum);
		return true;
	}
	return false;
}

bool FVector::IsNearlyZero(double Tolerance) const
{
	return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance && FMath::Abs(Z) <= Tolerance;
}

bool FVector::Equals(const FVector& V, double Tolerance) const
{
	return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance && FMath::Abs(Z - V.Z) <= Tolerance;
}

FVector FVector::GetClampedToMaxSize(double MaxSize) const
{
	if (MaxSize < UE_KINDA_SMALL_NUMBER)
	{
		return ZeroVector;
	}
	const double SquareSum = SizeSquared();
	if (SquareSum > FMath::Square(MaxSize))
	{
		// For (3, 4, 0) and MaxSize 2.5, SquareSum is 25 against 6.25, so the factor is 2.5 * 0.2
		// = 0.5 and the result (1.5, 2, 0).
		return *this * (MaxSize * FMath::InvSqrt(SquareSum));
	}
	return *this;
}

FRotator FVector::Rotation() const
{
	return FRotator(FMath::RadiansToDegrees(FMath::Atan2(Z, FMath::Sqrt(X * X + Y * Y))),
		FMath::RadiansToDegrees(FMath::Atan2(Y, X)), 0.0);
}

FString FVector::ToString() const
{
	return FString::Printf(TEXT("X=%3.3f Y=%3.3f Z=%3.3f"), X, Y, Z);
}
