/*
 * Keeps an action value as three axes with a type that says which of them count, and prints it
 * accordingly. The constructor clears the axes that the type lacks, so reading the value as a
 * vector never picks up leftovers.
 */
#include "InputActionValue.h"

FInputActionValue::FInputActionValue(EInputActionValueType InValueType, const Axis3D& InValue)
	: Value(InValue)
	, ValueType(InValueType)
{
	switch (ValueType)
	{
	case EInputActionValueType::Boolean:
		// Any nonzero axis makes it true, so (0, -0.5, 0) becomes (1, 0, 0).
		Value = Axis3D(InValue.IsZero() ? 0.0 : 1.0, 0.0, 0.0);
		break;
	case EInputActionValueType::Axis1D:
		Value.Y = 0.0;
		Value.Z = 0.0;
		break;
	case EInputActionValueType::Axis2D:
		Value.Z = 0.0;
		break;
	case EInputActionValueType::Axis3D:
		break;
	}
}

FString FInputActionValue::ToString() const
{
	switch (ValueType)
	{
	case EInputActionValueType::Boolean:
		return Value.X != 0.0 ? TEXT("true") : TEXT("false");
	case EInputActionValueType::Axis1D:
		return FString::Printf(TEXT("%3.3f"), Value.X);
	case EInputActionValueType::Axis2D:
		return FString::Printf(TEXT("X=%3.3f Y=%3.3f"), Value.X, Value.Y);
	case EInputActionValueType::Axis3D:
		break;
	}
	return FString::Printf(TEXT("X=%3.3f Y=%3.3f Z=%3.3f"), Value.X, Value.Y, Value.Z);
}
