#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "InputActionValue.h"
#include "InputTriggers.generated.h"

class UEnhancedPlayerInput;

// What an input action reports in a frame, from its trigger state then and in the frame before: Started
// when it leaves None, Triggered while it is triggered, Ongoing while it is on its way, Completed when it
// falls back from triggered and Canceled when it falls back from ongoing. One frame may report two
// (Started and Triggered).
UENUM(BlueprintType, meta = (Bitflags, UseEnumValuesAsMaskValuesInEditor = "true"))
enum class ETriggerEvent : uint8
{
	None = (0x0) UMETA(Hidden),
	Triggered = (1 << 0),
	Started = (1 << 1),
	Ongoing = (1 << 2),
	Canceled = (1 << 3),
	Completed = (1 << 4),
};
ENUM_CLASS_FLAGS(ETriggerEvent)

// Where an action's triggers stand in a frame.
UENUM(BlueprintType)
enum class ETriggerState : uint8
{
	None,
	Ongoing,
	Triggered,
};

// Decides each frame from an action's value whether the action is triggered. Without triggers an action is
// triggered while its value is non-zero; with them, it is triggered when one of them is and ongoing when
// one of them is on its way. Triggers keep no state of their own: the value of the frame before is given,
// so that one action serves every player.
UCLASS(Abstract, EditInlineNew, BlueprintType)
class ENHANCEDINPUT_API UInputTrigger : public UObject
{
	GENERATED_BODY()

public:
	UInputTrigger();

	// A value of at least this magnitude actuates the trigger.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Trigger Settings")
	float ActuationThreshold = 0.5f;

	bool IsActuated(const FInputActionValue& ForValue) const { return ForValue.GetMagnitudeSq() >= ActuationThreshold * ActuationThreshold; }

	ETriggerState UpdateState(const UEnhancedPlayerInput* PlayerInput, const FInputActionValue& ModifiedValue, const FInputActionValue& LastValue,
		float DeltaTime) const
	{
		return UpdateState_Implementation(PlayerInput, ModifiedValue, LastValue, DeltaTime);
	}

protected:
	virtual ETriggerState UpdateState_Implementation(const UEnhancedPlayerInput* PlayerInput, const FInputActionValue& ModifiedValue,
		const FInputActionValue& LastValue, float DeltaTime) const;
};

// Triggered every frame the value is actuated.
UCLASS(NotBlueprintable, meta = (DisplayName = "Down"))
class ENHANCEDINPUT_API UInputTriggerDown : public UInputTrigger
{
	GENERATED_BODY()

protected:
	ETriggerState UpdateState_Implementation(const UEnhancedPlayerInput* PlayerInput, const FInputActionValue& ModifiedValue,
		const FInputActionValue& LastValue, float DeltaTime) const override;
};

// Triggered on the frame the value becomes actuated, once.
UCLASS(NotBlueprintable, meta = (DisplayName = "Pressed"))
class ENHANCEDINPUT_API UInputTriggerPressed : public UInputTrigger
{
	GENERATED_BODY()

protected:
	ETriggerState UpdateState_Implementation(const UEnhancedPlayerInput* PlayerInput, const FInputActionValue& ModifiedValue,
		const FInputActionValue& LastValue, float DeltaTime) const override;
};

// Ongoing while the value is actuated, triggered on the frame it stops being.
UCLASS(NotBlueprintable, meta = (DisplayName = "Released"))
class ENHANCEDINPUT_API UInputTriggerReleased : public UInputTrigger
{
	GENERATED_BODY()

protected:
	ETriggerState UpdateState_Implementation(const UEnhancedPlayerInput* PlayerInput, const FInputActionValue& ModifiedValue,
		const FInputActionValue& LastValue, float DeltaTime) const override;
};
