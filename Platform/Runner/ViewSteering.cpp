#include "ViewSteering.h"
#include "InputInjector.h"
#include "Math/UnrealMathUtility.h"

namespace
{
	// Below this an axis value moves nothing worth measuring, and a turn is done.
	constexpr double SmallValue = 1e-6;
	// What a learnt sensitivity may be, so that one odd frame cannot make the next value absurd.
	constexpr double MinDegreesPerUnit = 1e-3;
	constexpr double MaxDegreesPerUnit = 1e3;

	double Unwind(double Degrees)
	{
		Degrees = FMath::Fmod(Degrees, 360.0);
		return Degrees > 180.0 ? Degrees - 360.0 : Degrees < -180.0 ? Degrees + 360.0 : Degrees;
	}
}

void FViewSteering::Observe(double YawDegrees)
{
	if (bObserved && FMath::Abs(Held) > SmallValue)
	{
		const double Turned = Unwind(YawDegrees - YawBefore);
		const double Seen = Turned / Held;
		// A frame in which the view did not turn (the look input ignored) teaches nothing.
		if (FMath::Abs(Seen) >= MinDegreesPerUnit)
		{
			DegreesPerUnit = FMath::Sign(Seen) * FMath::Min(FMath::Abs(Seen), MaxDegreesPerUnit);
		}
	}
	YawBefore = YawDegrees;
	bObserved = true;
}

void FViewSteering::Turn(FInputInjector& Injector, const FKey& LookKey, double ErrorDegrees, double MaxDegrees)
{
	const double Wanted = FMath::Clamp(Unwind(ErrorDegrees), -MaxDegrees, MaxDegrees);
	Hold(Injector, LookKey, Wanted / DegreesPerUnit);
}

void FViewSteering::Stop(FInputInjector& Injector)
{
	if (HeldKey.IsValid())
	{
		Hold(Injector, HeldKey, 0.0);
	}
}

void FViewSteering::Hold(FInputInjector& Injector, const FKey& LookKey, double Value)
{
	if (HeldKey.IsValid() && HeldKey != LookKey && FMath::Abs(Held) > 0.0)
	{
		Injector.InputKey(HeldKey, IE_Axis, FVector::ZeroVector);
		Held = 0.0;
	}
	HeldKey = LookKey;
	if (FMath::Abs(Value) <= SmallValue)
	{
		Value = 0.0;
	}
	if (Value != Held)
	{
		Injector.InputKey(LookKey, IE_Axis, FVector(Value, 0.0, 0.0));
		Held = Value;
	}
}
