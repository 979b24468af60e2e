#pragma once

#include "CoreMinimal.h"
#include "GameFramework/PlayerInput.h"
#include "EnhancedActionKeyMapping.h"
#include "EnhancedInputSubsystemInterface.h"
#include "InputAction.h"
#include "EnhancedPlayerInput.generated.h"

class UEnhancedInputComponent;
class UInputMappingContext;
class UInputModifier;

// A player's enhanced input. Each frame, before the pawns tick: the mappings of the applied contexts are
// rebuilt if that was asked for (by priority, the higher first), each mapping's key value is given its
// action's value type and its modifiers, the values of each action's mappings are combined, the action's
// modifiers and triggers decide its trigger state, and the events that the change of state reports call the
// handlers bound to them, component by component from the top of the stack, in binding order.
UCLASS(config = Input, transient)
class ENHANCEDINPUT_API UEnhancedPlayerInput : public UPlayerInput
{
	GENERATED_BODY()

public:
	UEnhancedPlayerInput();

	// This frame's value of the action; zero of its type while the action is neither mapped nor going.
	FInputActionValue GetActionValue(const UInputAction* ForAction) const;
	// The player's state of the action; null while the action is neither mapped nor going.
	const FInputActionInstance* FindActionInstanceData(const UInputAction* ForAction) const;
	// The mappings in force since the last rebuild, those of higher priority first.
	const TArray<FEnhancedActionKeyMapping>& GetEnhancedActionMappings() const { return EnhancedActionMappings; }

	void ProcessInputStack(const TArray<UInputComponent*>& InputComponentStack, const float DeltaTime, const bool bGamePaused) override;

private:
	friend class IEnhancedInputSubsystemInterface;

	struct FAppliedInputContext
	{
		TWeakObjectPtr<const UInputMappingContext> Context;
		int32 Priority = 0;
	};

	// A value given to an action as if a key mapped to it had it: for one frame, or until stopped.
	struct FInjectedInput
	{
		TWeakObjectPtr<const UInputAction> Action;
		FInputActionValue RawValue;
		TArray<TWeakObjectPtr<const UInputModifier>> Modifiers;
		bool bContinuous = false;
	};

	// Done now for bForceImmediately (after the handlers when asked from one), else before the next frame.
	void RequestRebuildControlMappings(const FModifyContextOptions& Options);
	void RebuildControlMappings();
	void InjectInput(const UInputAction* Action, const FInputActionValue& RawValue, const TArray<UInputModifier*>& Modifiers, bool bContinuous);
	void StopContinuousInjection(const UInputAction* Action);

	void EvaluateKeyMapState(float DeltaTime);
	void EvaluateInputDelegates(const TArray<UInputComponent*>& InputComponentStack);
	void AddToFrameValue(FInputActionInstance& Instance, const UInputAction& Action, FInputActionValue Value) const;
	ETriggerState EvaluateTriggers(const UInputAction& Action, const FInputActionValue& Value, const FInputActionValue& LastValue, float DeltaTime) const;
	FInputActionInstance& FindOrAddActionInstance(const UInputAction& Action);

	// In the order added: of equal priorities, the one added first comes first.
	TArray<FAppliedInputContext> AppliedInputContexts;

	UPROPERTY(Transient)
	TArray<FEnhancedActionKeyMapping> EnhancedActionMappings;

	// Actions that are mapped, injected, or still reporting their end.
	TArray<FInputActionInstance> ActionInstanceData;
	TArray<FInjectedInput> InjectedInputs;

	bool bMappingRebuildPending = false;
	bool bForcedRebuildPending = false;
	bool bIgnorePressedKeysOnRebuild = false;
	bool bDispatching = false;

	// The frame's input components and binding handles, kept so that a frame allocates nothing once warm.
	TArray<TWeakObjectPtr<UEnhancedInputComponent>> DispatchComponents;
	TArray<uint32> DispatchHandles;
};
