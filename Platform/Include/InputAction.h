#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/WeakObjectPtr.h"
#include "InputActionValue.h"
#include "InputTriggers.h"
#include "InputAction.generated.h"

class UInputModifier;

// How the values of an action's mappings combine in a frame.
UENUM(BlueprintType)
enum class EInputActionAccumulationBehavior : uint8
{
	// Each component is the one of greatest size among the mappings (the first of equals).
	TakeHighestAbsoluteValue,
	// The mappings' values are added: opposite keys cancel.
	Cumulative,
};

// Something the player means to do (move, look, jump), with the type of value it carries. Mapping contexts
// map keys to it; input components bind handlers to the trigger events it reports.
UCLASS(BlueprintType)
class ENHANCEDINPUT_API UInputAction : public UObject
{
	GENERATED_BODY()

public:
	UInputAction();

	// Whether a key mapped to this action is kept from the mappings of contexts of lower priority.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Action)
	bool bConsumeInput = true;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Action)
	EInputActionValueType ValueType = EInputActionValueType::Boolean;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Action)
	EInputActionAccumulationBehavior AccumulationBehavior = EInputActionAccumulationBehavior::TakeHighestAbsoluteValue;

	// None: triggered while the value is non-zero.
	UPROPERTY(EditAnywhere, Instanced, BlueprintReadOnly, Category = Action)
	TArray<UInputTrigger*> Triggers;

	// Applied to the combined value of the mappings.
	UPROPERTY(EditAnywhere, Instanced, BlueprintReadOnly, Category = Action)
	TArray<UInputModifier*> Modifiers;
};

// One player's state of an action: its value, what it reports this frame and for how long it has been going.
struct ENHANCEDINPUT_API FInputActionInstance
{
	FInputActionInstance() = default;
	explicit FInputActionInstance(const UInputAction* InSourceAction);

	const UInputAction* GetSourceAction() const { return SourceAction.Get(); }
	ETriggerEvent GetTriggerEvent() const { return TriggerEvent; }
	FInputActionValue GetValue() const { return Value; }
	// Seconds since it started (ongoing or triggered), up to its last frame once it has stopped.
	float GetElapsedTime() const { return ElapsedProcessedTime; }
	// Seconds of it triggered since it started.
	float GetTriggeredTime() const { return ElapsedTriggeredTime; }

private:
	friend class UEnhancedPlayerInput;

	TWeakObjectPtr<const UInputAction> SourceAction;
	FInputActionValue Value;
	ETriggerEvent TriggerEvent = ETriggerEvent::None;
	ETriggerState LastTriggerState = ETriggerState::None;
	float ElapsedProcessedTime = 0.f;
	float ElapsedTriggeredTime = 0.f;

	// The frame's combination of its mappings' and injections' values, and whether any reached it.
	FInputActionValue FrameValue;
	bool bMappedThisFrame = false;
	bool bInjectedThisFrame = false;
};
