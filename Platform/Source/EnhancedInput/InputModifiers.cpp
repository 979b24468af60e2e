/*
 * Reshapes an input value, one step per modifier: the base returns it unchanged, the others
 * negate, reorder or scale its axes. Those others build the result with the incoming value type,
 * so axes that the type lacks are cleared again.
 */
#include "InputModifiers.h"

UInputModifier::UInputModifier() = default;

FInputActionValue UInputModifier::ModifyRaw_Implementation(const UEnhancedPlayerInput* PlayerInput, const FInputActionValue& CurrentValue,
	float DeltaTime) const
{
	(void)PlayerInput;
	(void)DeltaTime;
	return CurrentValue;
}

FInputActionValue UInputModifierNegate::ModifyRaw_Implementation(const UEnhancedPlayerInput* PlayerInput, const FInputActionValue& CurrentValue,
	float DeltaTime) const
{
	(void)PlayerInput;
	(void)DeltaTime;
	// With only bX set, (1, 2, 0) becomes (-1, 2, 0). A Boolean comes out as it went in, because
	// -1 is not zero and turns back into 1.
	return FInputActionValue(CurrentValue.GetValueType(), CurrentValue.Get<FVector>() * FVector(bX ? -1.0 : 1.0, bY ? -1.0 : 1.0, bZ ? -1.0 : 1.0));
}

FInputActionValue UInputModifierSwizzleAxis::ModifyRaw_Implementation(const UEnhancedPlayerInput* PlayerInput,
	const FInputActionValue& CurrentValue, float DeltaTime) const
{
	(void)PlayerInput;
	(void)DeltaTime;
	const FVector Value = CurrentValue.Get<FVector>();
	FVector Swizzled = Value;
	switch (Order)
	{
	case EInputAxisSwizzle::YXZ:
		Swizzled = FVector(Value.Y, Value.X, Value.Z);
		break;
	case EInputAxisSwizzle::ZYX:
		Swizzled = FVector(Value.Z, Value.Y, Value.X);
		break;
	case EInputAxisSwizzle::XZY:
		Swizzled = FVector(Value.X, Value.Z, Value.Y);
		break;
	case EInputAxisSwizzle::YZX:
		Swizzled = FVector(Value.Y, Value.Z, Value.X);
		break;
	case EInputAxisSwizzle::ZXY:
		Swizzled = FVector(Value.Z, Value.X, Value.Y);
		break;
	}
	// The type does not widen. YXZ turns an Axis2D (1, 0) into (0, 1), but an Axis1D value of 1
	// moves to Y, is cleared there and ends as 0.
	return FInputActionValue(CurrentValue.GetValueType(), Swizzled);
}

FInputActionValue UInputModifierScalar::ModifyRaw_Implementation(const UEnhancedPlayerInput* PlayerInput, const FInputActionValue& CurrentValue,
	float DeltaTime) const
{
	(void)PlayerInput;
	(void)DeltaTime;
	// A Boolean stays true unless its X is scaled to zero.
	return FInputActionValue(CurrentValue.GetValueType(), CurrentValue.Get<FVector>() * Scalar);
}
