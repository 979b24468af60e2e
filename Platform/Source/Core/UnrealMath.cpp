/*
 * Moves vectors and angles towards a target and limits angles to a range. The angle functions work
 * in degrees and wrap their values, so that paths crossing 0 or 360 take the short way.
 */
#include "Math/UnrealMathUtility.h"

#include "Math/Rotator.h"
#include "Math/Vector.h"

FVector FMath::VInterpTo(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed)
{
	if (InterpSpeed <= 0.0f)
	{
		return Target;
	}
	const FVector Dist = Target - Current;
	if (Dist.SizeSquared() < UE_KINDA_SMALL_NUMBER)
	{
		return Target;
	}
	// Covers a fraction of the remaining distance: DeltaTime 0.1 at speed 5 moves halfway. The
	// clamp to 1 prevents overshoot on long frames.
	return Current + Dist * Clamp(DeltaTime * InterpSpeed, 0.0f, 1.0f);
}

FRotator FMath::RInterpTo(const FRotator& Current, const FRotator& Target, float DeltaTime, float InterpSpeed)
{
	// Tested before the speed, so a zero DeltaTime holds still even when the speed would mean a
	// jump to Target.
	if (DeltaTime == 0.0f || Current == Target)
	{
		return Current;
	}
	if (InterpSpeed <= 0.0f)
	{
		return Target;
	}
	// Interpolate along the shortest way round each axis.
	const FRotator Delta = (Target - Current).GetNormalized();
	if (Delta.IsNearlyZero())
	{
		return Target;
	}
	return (Current + Delta * Clamp(DeltaTime * InterpSpeed, 0.0f, 1.0f)).GetNormalized();
}

double FMath::FixedTurn(double InCurrent, double InDesired, double InDeltaRate)
{
	if (InDeltaRate == 0.0)
	{
		return FRotator::ClampAxis(InCurrent);
	}
	if (InDeltaRate >= 360.0)
	{
		return FRotator::ClampAxis(InDesired);
	}
	const double Current = FRotator::ClampAxis(InCurrent);
	const double Desired = FRotator::ClampAxis(InDesired);
	const double Rate = Abs(InDeltaRate);
	double Result = Current;
	if (Current > Desired)
	{
		// Takes the shorter direction and caps the step at what remains. From 350 to 10 with rate
		// 5, the gap of 340 turns upwards by Min(20, 5), giving 355.
		Result += Current - Desired < 180.0 ? -Min(Current - Desired, Rate) : Min(Desired + 360.0 - Current, Rate);
	}
	else
	{
		Result += Desired - Current < 180.0 ? Min(Desired - Current, Rate) : -Min(Current + 360.0 - Desired, Rate);
	}
	return FRotator::ClampAxis(Result);
}

namespace
{
	template <typename T>
	T ClampAngleImpl(T AngleDegrees, T MinAngleDegrees, T MaxAngleDegrees)
	{
		// Works from the centre and half-width so that ranges may cross zero: 350 to 10 gives
		// half-width 10 around 0, and an angle of 30 is clamped to 10.
		const T MaxDelta = static_cast<T>(FRotator::ClampAxis(MaxAngleDegrees - MinAngleDegrees) * 0.5);
		const T RangeCenter = static_cast<T>(FRotator::ClampAxis(MinAngleDegrees + MaxDelta));
		const T DeltaFromCenter = static_cast<T>(FRotator::NormalizeAxis(AngleDegrees - RangeCenter));
		if (DeltaFromCenter > MaxDelta)
		{
			return static_cast<T>(FRotator::NormalizeAxis(RangeCenter + MaxDelta));
		}
		if (DeltaFromCenter < -MaxDelta)
		{
			return static_cast<T>(FRotator::NormalizeAxis(RangeCenter - MaxDelta));
		}
		return static_cast<T>(FRotator::NormalizeAxis(AngleDegrees));
	}
}

float FMath::ClampAngle(float AngleDegrees, float MinAngleDegrees, float MaxAngleDegrees)
{
	return ClampAngleImpl(AngleDegrees, MinAngleDegrees, MaxAngleDegrees);
}

double FMath::ClampAngle(double AngleDegrees, double MinAngleDegrees, double MaxAngleDegrees)
{
	return ClampAngleImpl(AngleDegrees, MinAngleDegrees, MaxAngleDegrees);
}
