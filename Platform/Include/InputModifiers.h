#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "InputActionValue.h"
#include "InputModifiers.generated.h"

class UEnhancedPlayerInput;

// The order the components of a value are given in by UInputModifierSwizzleAxis: YXZ swaps X and Y.
UENUM(BlueprintType)
enum class EInputAxisSwizzle : uint8
{
	YXZ,
	ZYX,
	XZY,
	YZX,
	ZXY,
};

// Changes a value on its way to an action: a key's value in a mapping (after it is given the action's value
// type), or an action's value once its mappings are combined. The value keeps its type.
UCLASS(Abstract, EditInlineNew, BlueprintType)
class ENHANCEDINPUT_API UInputModifier : public UObject
{
	GENERATED_BODY()

public:
	UInputModifier();

	FInputActionValue ModifyRaw(const UEnhancedPlayerInput* PlayerInput, const FInputActionValue& CurrentValue, float DeltaTime) const
	{
		return FInputActionValue(CurrentValue.GetValueType(), ModifyRaw_Implementation(PlayerInput, CurrentValue, DeltaTime).Get<FVector>());
	}

protected:
	virtual FInputActionValue ModifyRaw_Implementation(const UEnhancedPlayerInput* PlayerInput, const FInputActionValue& CurrentValue,
		float DeltaTime) const;
};

// Negates the components that are set.
UCLASS(NotBlueprintable, meta = (DisplayName = "Negate"))
class ENHANCEDINPUT_API UInputModifierNegate : public UInputModifier
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Settings)
	bool bX = true;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Settings)
	bool bY = true;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Settings)
	bool bZ = true;

protected:
	FInputActionValue ModifyRaw_Implementation(const UEnhancedPlayerInput* PlayerInput, const FInputActionValue& CurrentValue,
		float DeltaTime) const override;
};

// Reorders the components: with the default YXZ, a key's (1, 0) becomes (0, 1), the forward of a 2D move.
UCLASS(NotBlueprintable, meta = (DisplayName = "Swizzle Input Axis Values"))
class ENHANCEDINPUT_API UInputModifierSwizzleAxis : public UInputModifier
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Settings)
	EInputAxisSwizzle Order = EInputAxisSwizzle::YXZ;

protected:
	FInputActionValue ModifyRaw_Implementation(const UEnhancedPlayerInput* PlayerInput, const FInputActionValue& CurrentValue,
		float DeltaTime) const override;
};

// Scales each component by its own factor.
UCLASS(NotBlueprintable, meta = (DisplayName = "Scalar"))
class ENHANCEDINPUT_API UInputModifierScalar : public UInputModifier
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Settings)
	FVector Scalar = FVector::OneVector;

protected:
	FInputActionValue ModifyRaw_Implementation(const UEnhancedPlayerInput* PlayerInput, const FInputActionValue& CurrentValue,
		float DeltaTime) const override;
};
