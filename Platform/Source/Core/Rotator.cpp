#include "Math/Rotator.h"

#include "Math/Quat.h"

bool FRotator::Equals(const FRotator& R, double Tolerance) const
{
	return FMath::Abs(NormalizeAxis(Pitch - R.Pitch)) <= Tolerance && FMath::Abs(NormalizeAxis(Yaw - R.Yaw)) <= Tolerance
		&& FMath::Abs(NormalizeAxis(Roll - R.Roll)) <= Tolerance;
}

bool FRotator::IsNearlyZero(double Tolerance) const
{
	return FMath::Abs(NormalizeAxis(Pitch)) <= Tolerance && FMath::Abs(NormalizeAxis(Yaw)) <= Tolerance
		&& FMath::Abs(NormalizeAxis(Roll)) <= Tolerance;
}

FVector FRotator::Vector() const
{
	// Dropping whole turns first keeps the trigonometry accurate for large accumulated angles.
	const double PitchRad = FMath::DegreesToRadians(FMath::Fmod(Pitch, 360.0));
	const double YawRad = FMath::DegreesToRadians(FMath::Fmod(Yaw, 360.0));
	const double CP = FMath::Cos(PitchRad);
	return FVector(CP * FMath::Cos(YawRad), CP * FMath::Sin(YawRad), FMath::Sin(PitchRad));
}

FVector FRotator::RotateVector(const FVector& V) const
{
	return Quaternion().RotateVector(V);
}

FVector FRotator::UnrotateVector(const FVector& V) const
{
	return Quaternion().UnrotateVector(V);
}

namespace
{
	// Sine and cosine of half the angle, whole turns dropped first. The short cuts give the very values
	// the full computation would: fmod of an angle within a turn is the angle, and a zero angle (of
	// either sign) has itself as sine and 1 as cosine; most rotations have no pitch and no roll.
	void HalfAngleSinCos(double Degrees, double& OutSin, double& OutCos)
	{
		if (Degrees == 0.0)
		{
			OutSin = FMath::DegreesToRadians(Degrees) * 0.5;
			OutCos = 1.0;
			return;
		}
		const double WithinTurn = (Degrees > -360.0 && Degrees < 360.0) ? Degrees : FMath::Fmod(Degrees, 360.0);
		const double Half = FMath::DegreesToRadians(WithinTurn) * 0.5;
		OutSin = FMath::Sin(Half);
		OutCos = FMath::Cos(Half);
	}
}

FQuat FRotator::Quaternion() const
{
	// Roll about X, then pitch about Y, then yaw about Z; pitch and roll turn against the
	// right-hand rule in this left-handed frame.
	double SP, CP, SY, CY, SR, CR;
	HalfAngleSinCos(Pitch, SP, CP);
	HalfAngleSinCos(Yaw, SY, CY);
	HalfAngleSinCos(Roll, SR, CR);
	return FQuat(
		CR * SP * SY - SR * CP * CY,
		-CR * SP * CY - SR * CP * SY,
		CR * CP * SY - SR * SP * CY,
		CR * CP * CY + SR * SP * SY);
}

FRotator FRotator::GetNormalized() const
{
	return FRotator(NormalizeAxis(Pitch), NormalizeAxis(Yaw), NormalizeAxis(Roll));
}

void FRotator::Normalize()
{
	*this = GetNormalized();
}

FString FRotator::ToString() const
{
	return FString::Printf(TEXT("P=%f Y=%f R=%f"), Pitch, Yaw, Roll);
}

double FRotator::ClampAxis(double Angle)
{
	Angle = FMath::Fmod(Angle, 360.0);
	if (Angle < 0.0)
	{
		Angle += 360.0;
	}
	return Angle;
}

double FRotator::NormalizeAxis(double Angle)
{
	Angle = ClampAxis(Angle);
	if (Angle > 180.0)
	{
		Angle -= 360.0;
	}
	return Angle;
}
