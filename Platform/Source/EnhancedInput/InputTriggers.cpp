/*
 * Decides for each frame whether an action's value counts as triggered. The methods store nothing
 * between calls: those that look for a change compare the value with the previous one, which the
 * caller passes in.
 */
#include "InputTriggers.h"

UInputTrigger::UInputTrigger() = default;

ETriggerState UInputTrigger::UpdateState_Implementation(const UEnhancedPlayerInput* PlayerInput, const FInputActionValue& ModifiedValue,
	const FInputActionValue& LastValue, float DeltaTime) const
{
	(void)PlayerInput;
	(void)ModifiedValue;
	(void)LastValue;
	(void)DeltaTime;
	// A trigger that does not override this never fires, yet it still counts as one, so an action
	// with no other trigger stays silent.
	return ETriggerState::None;
}

ETriggerState UInputTriggerDown::UpdateState_Implementation(const UEnhancedPlayerInput* PlayerInput, const FInputActionValue& ModifiedValue,
	const FInputActionValue& LastValue, float DeltaTime) const
{
	(void)PlayerInput;
	(void)LastValue;
	(void)DeltaTime;
	return IsActuated(ModifiedValue) ? ETriggerState::Triggered : ETriggerState::None;
}

ETriggerState UInputTriggerPressed::UpdateState_Implementation(const UEnhancedPlayerInput* PlayerInput, const FInputActionValue& ModifiedValue,
	const FInputActionValue& LastValue, float DeltaTime) const
{
	(void)PlayerInput;
	(void)DeltaTime;
	// Fires only in the frame of the press. Held for longer, it falls back to None, and the action
	// reports Completed while the key is still down.
	return IsActuated(ModifiedValue) && !IsActuated(LastValue) ? ETriggerState::Triggered : ETriggerState::None;
}

ETriggerState UInputTriggerReleased::UpdateState_Implementation(const UEnhancedPlayerInput* PlayerInput, const FInputActionValue& ModifiedValue,
	const FInputActionValue& LastValue, float DeltaTime) const
{
	(void)PlayerInput;
	(void)DeltaTime;
	// Holding is Ongoing, so the action reports Started on the press, Triggered on the release and
	// Completed one frame later.
	if (IsActuated(ModifiedValue))
	{
		return ETriggerState::Ongoing;
	}
	return IsActuated(LastValue) ? ETriggerState::Triggered : ETriggerState::None;
}
