/*
 * Changes which mapping contexts are applied and injects action values, by passing the work to the
 * UEnhancedPlayerInput that GetPlayerInput supplies. Contexts and injections are stored in that
 * player input, so while it is null the calls have no effect and HasMappingContext answers false.
 * Changing the contexts only asks for a rebuild; the key mappings follow at once if forced outside
 * dispatch, otherwise during a ProcessInputStack call.
 */
#include "EnhancedInputSubsystemInterface.h"
#include "EnhancedPlayerInput.h"
#include "InputMappingContext.h"

void IEnhancedInputSubsystemInterface::AddMappingContext(const UInputMappingContext* MappingContext, int32 Priority, const FModifyContextOptions& Options)
{
	UEnhancedPlayerInput* PlayerInput = GetPlayerInput();
	if (!MappingContext || !PlayerInput)
	{
		return;
	}
	UEnhancedPlayerInput::FAppliedInputContext* Applied = PlayerInput->AppliedInputContexts.FindByPredicate(
		[MappingContext](const UEnhancedPlayerInput::FAppliedInputContext& Entry) { return Entry.Context.Get() == MappingContext; });
	if (Applied)
	{
		// A context is listed once. Adding it again changes its priority but not its place in the
		// list, which settles ties between equal priorities.
		Applied->Priority = Priority;
	}
	else
	{
		PlayerInput->AppliedInputContexts.Add(UEnhancedPlayerInput::FAppliedInputContext{MappingContext, Priority});
	}
	// Asked for even when the context was already applied, as its priority or its own mappings may
	// have changed.
	PlayerInput->RequestRebuildControlMappings(Options);
}

void IEnhancedInputSubsystemInterface::RemoveMappingContext(const UInputMappingContext* MappingContext, const FModifyContextOptions& Options)
{
	UEnhancedPlayerInput* PlayerInput = GetPlayerInput();
	if (!MappingContext || !PlayerInput)
	{
		return;
	}
	const int32 Removed = PlayerInput->AppliedInputContexts.RemoveAll(
		[MappingContext](const UEnhancedPlayerInput::FAppliedInputContext& Entry) { return Entry.Context.Get() == MappingContext; });
	// When nothing was removed the mappings still hold, and Options is not used.
	if (Removed > 0)
	{
		PlayerInput->RequestRebuildControlMappings(Options);
	}
}

void IEnhancedInputSubsystemInterface::ClearAllMappings()
{
	if (UEnhancedPlayerInput* PlayerInput = GetPlayerInput())
	{
		PlayerInput->AppliedInputContexts.Empty();
		PlayerInput->RequestRebuildControlMappings(FModifyContextOptions());
	}
}

bool IEnhancedInputSubsystemInterface::HasMappingContext(const UInputMappingContext* MappingContext) const
{
	int32 Priority = 0;
	return HasMappingContext(MappingContext, Priority);
}

bool IEnhancedInputSubsystemInterface::HasMappingContext(const UInputMappingContext* MappingContext, int32& OutFoundPriority) const
{
	const UEnhancedPlayerInput* PlayerInput = GetPlayerInput();
	const UEnhancedPlayerInput::FAppliedInputContext* Applied = MappingContext && PlayerInput
		? PlayerInput->AppliedInputContexts.FindByPredicate(
			  [MappingContext](const UEnhancedPlayerInput::FAppliedInputContext& Entry) { return Entry.Context.Get() == MappingContext; })
		: nullptr;
	if (Applied)
	{
		// Written only when the context is found; otherwise the caller's value stays as it was.
		OutFoundPriority = Applied->Priority;
	}
	return Applied != nullptr;
}

void IEnhancedInputSubsystemInterface::RequestRebuildControlMappings(const FModifyContextOptions& Options)
{
	if (UEnhancedPlayerInput* PlayerInput = GetPlayerInput())
	{
		// Needed after editing a context that is already applied, as with MapKey, because the
		// player input works on copies of the mappings.
		PlayerInput->RequestRebuildControlMappings(Options);
	}
}

void IEnhancedInputSubsystemInterface::InjectInputForAction(const UInputAction* Action, FInputActionValue RawValue, const TArray<UInputModifier*>& Modifiers)
{
	if (UEnhancedPlayerInput* PlayerInput = GetPlayerInput(); PlayerInput && Action)
	{
		// Passing false marks a single-frame injection, which the player input drops once it has
		// dispatched.
		PlayerInput->InjectInput(Action, RawValue, Modifiers, false);
	}
}

void IEnhancedInputSubsystemInterface::StartContinuousInputInjectionForAction(const UInputAction* Action, FInputActionValue RawValue,
	const TArray<UInputModifier*>& Modifiers)
{
	if (UEnhancedPlayerInput* PlayerInput = GetPlayerInput(); PlayerInput && Action)
	{
		// Passing true keeps the value coming each frame until it is stopped. A second start for
		// the same action replaces the first.
		PlayerInput->InjectInput(Action, RawValue, Modifiers, true);
	}
}

void IEnhancedInputSubsystemInterface::StopContinuousInputInjectionForAction(const UInputAction* Action)
{
	if (UEnhancedPlayerInput* PlayerInput = GetPlayerInput(); PlayerInput && Action)
	{
		PlayerInput->StopContinuousInjection(Action);
	}
}
