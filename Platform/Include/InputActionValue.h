#pragma once

#include "CoreMinimal.h"
#include "InputActionValue.generated.h"

// What an input action's value is: a button's on or off, or an axis of one, two or three dimensions.
UENUM(BlueprintType)
enum class EInputActionValueType : uint8
{
	Boolean,
	Axis1D,
	Axis2D,
	Axis3D,
};

// An input action's value in the form of its type: Get<bool>, Get<float>, Get<FVector2D> or Get<FVector>
// read it; the components beyond the type's dimensions are always zero, and a Boolean is 1 or 0.
struct ENHANCEDINPUT_API FInputActionValue
{
	using Axis1D = float;
	using Axis2D = FVector2D;
	using Axis3D = FVector;

	FInputActionValue() = default;
	// The value as the type keeps it: a Boolean is whether any component is non-zero.
	FInputActionValue(EInputActionValueType InValueType, const Axis3D& InValue);
	FInputActionValue(bool bInValue)
		: FInputActionValue(EInputActionValueType::Boolean, Axis3D(bInValue ? 1.0 : 0.0, 0.0, 0.0))
	{
	}
	FInputActionValue(Axis1D InValue)
		: FInputActionValue(EInputActionValueType::Axis1D, Axis3D(InValue, 0.0, 0.0))
	{
	}
	FInputActionValue(const Axis2D& InValue)
		: FInputActionValue(EInputActionValueType::Axis2D, Axis3D(InValue.X, InValue.Y, 0.0))
	{
	}
	FInputActionValue(const Axis3D& InValue)
		: FInputActionValue(EInputActionValueType::Axis3D, InValue)
	{
	}

	template <typename T>
	T Get() const
	{
		static_assert(sizeof(T) == 0, "FInputActionValue reads as bool, float, FVector2D or FVector");
		return T();
	}

	EInputActionValueType GetValueType() const { return ValueType; }
	float GetMagnitudeSq() const { return static_cast<float>(Value.SizeSquared()); }
	float GetMagnitude() const { return static_cast<float>(Value.Size()); }
	bool IsNonZero(float Tolerance = UE_KINDA_SMALL_NUMBER) const { return GetMagnitudeSq() >= Tolerance * Tolerance; }
	void Reset() { Value = Axis3D::ZeroVector; }

	// The sum, and the scaled value, keep this value's type.
	FInputActionValue operator+(const FInputActionValue& Other) const { return FInputActionValue(ValueType, Value + Other.Value); }
	FInputActionValue operator*(float Scale) const { return FInputActionValue(ValueType, Value * static_cast<double>(Scale)); }

	bool operator==(const FInputActionValue& Other) const { return ValueType == Other.ValueType && Value == Other.Value; }

	// "true", "0.5", "X=1.000 Y=0.000"...
	FString ToString() const;

private:
	Axis3D Value = Axis3D::ZeroVector;
	EInputActionValueType ValueType = EInputActionValueType::Boolean;
};

template <>
inline bool FInputActionValue::Get() const
{
	return IsNonZero();
}

template <>
inline FInputActionValue::Axis1D FInputActionValue::Get() const
{
	return static_cast<float>(Value.X);
}

template <>
inline FInputActionValue::Axis2D FInputActionValue::Get() const
{
	return Axis2D(Value.X, Value.Y);
}

template <>
inline FInputActionValue::Axis3D FInputActionValue::Get() const
{
	return Value;
}
