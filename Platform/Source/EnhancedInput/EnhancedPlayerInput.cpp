/*
 * Turns key states and injected values into action events once per processed frame.
 * ProcessInputStack rebuilds the key mappings from the applied contexts if asked to, then
 * EvaluateKeyMapState gathers each action's value, runs modifiers and triggers and records an
 * event, and EvaluateInputDelegates calls the bindings that listen for it. ActionInstanceData
 * carries value and trigger state from frame to frame, which is how a start, a hold and an end are
 * told apart. Dispatch must follow evaluation, because it reads the events just written.
 */
#include "EnhancedPlayerInput.h"
#include "EnhancedInputComponent.h"
#include "InputMappingContext.h"
#include "InputModifiers.h"
#include "InputTriggers.h"

namespace
{
	// What a change of trigger state reports.
	ETriggerEvent TriggerEventFor(ETriggerState Last, ETriggerState Now)
	{
		// The end depends on the last state alone: Triggered to None is Completed, Ongoing to None
		// is Canceled. Triggered, Ongoing, None therefore ends in Canceled.
		switch (Now)
		{
		case ETriggerState::None:
			return Last == ETriggerState::Triggered ? ETriggerEvent::Completed
				: Last == ETriggerState::Ongoing	? ETriggerEvent::Canceled
													: ETriggerEvent::None;
		case ETriggerState::Ongoing:
			// Two flags at once, so bindings to Started and bindings to Ongoing both fire on the
			// first frame.
			return Last == ETriggerState::None ? ETriggerEvent::Started | ETriggerEvent::Ongoing : ETriggerEvent::Ongoing;
		case ETriggerState::Triggered:
			return Last == ETriggerState::None ? ETriggerEvent::Started | ETriggerEvent::Triggered : ETriggerEvent::Triggered;
		}
		return ETriggerEvent::None;
	}

	// Each modifier receives the result of the one before, so their order counts. Negating X and
	// then swapping X and Y turns (1, 0, 0) into (0, -1, 0); the other way round gives (0, 1, 0).
	// Null entries are skipped.
	FInputActionValue ApplyModifiers(const UEnhancedPlayerInput& PlayerInput, const TArray<UInputModifier*>& Modifiers, FInputActionValue Value,
		float DeltaTime)
	{
		for (const UInputModifier* Modifier : Modifiers)
		{
			if (Modifier)
			{
				Value = Modifier->ModifyRaw(&PlayerInput, Value, DeltaTime);
			}
		}
		return Value;
	}
}

UEnhancedPlayerInput::UEnhancedPlayerInput() = default;

FInputActionValue UEnhancedPlayerInput::GetActionValue(const UInputAction* ForAction) const
{
	const FInputActionInstance* Instance = FindActionInstanceData(ForAction);
	if (Instance)
	{
		return Instance->GetValue();
	}
	// An action without an instance reads as zero in its own type, and a null action as a false
	// Boolean.
	return FInputActionValue(ForAction ? ForAction->ValueType : EInputActionValueType::Boolean, FVector::ZeroVector);
}

const FInputActionInstance* UEnhancedPlayerInput::FindActionInstanceData(const UInputAction* ForAction) const
{
	if (!ForAction)
	{
		return nullptr;
	}
	return ActionInstanceData.FindByPredicate([ForAction](const FInputActionInstance& Instance) { return Instance.SourceAction.Get() == ForAction; });
}

// Adding may move the array's elements, so a reference to any instance must not be kept across
// this call.
FInputActionInstance& UEnhancedPlayerInput::FindOrAddActionInstance(const UInputAction& Action)
{
	FInputActionInstance* Instance =
		ActionInstanceData.FindByPredicate([&Action](const FInputActionInstance& Existing) { return Existing.SourceAction.Get() == &Action; });
	return Instance ? *Instance : ActionInstanceData[ActionInstanceData.Emplace(&Action)];
}

void UEnhancedPlayerInput::RequestRebuildControlMappings(const FModifyContextOptions& Options)
{
	bMappingRebuildPending = true;
	// Requests merge: once one of them asks to ignore pressed keys, a later one before the rebuild
	// cannot take that back.
	bIgnorePressedKeysOnRebuild |= Options.bIgnoreAllPressedKeysUntilRelease;
	if (Options.bForceImmediately)
	{
		// Handlers are given a reference into ActionInstanceData, and a rebuild may grow that
		// array, so during dispatch it is put off until ProcessInputStack has finished with the
		// handlers.
		if (bDispatching)
		{
			bForcedRebuildPending = true;
		}
		else
		{
			RebuildControlMappings();
		}
	}
}

void UEnhancedPlayerInput::RebuildControlMappings()
{
	const bool bIgnorePressedKeys = bIgnorePressedKeysOnRebuild;
	bMappingRebuildPending = false;
	bForcedRebuildPending = false;
	bIgnorePressedKeysOnRebuild = false;

	// Contexts are held weakly; dead ones must go before the loop below dereferences them.
	AppliedInputContexts.RemoveAll([](const FAppliedInputContext& Applied) { return !Applied.Context.IsValid(); });
	TArray<FAppliedInputContext> ByPriority = AppliedInputContexts;
	// Highest priority first. Equal priorities keep the order in which the contexts were added,
	// and the sort works on a copy so that this order is not lost.
	ByPriority.StableSort([](const FAppliedInputContext& A, const FAppliedInputContext& B) { return A.Priority > B.Priority; });

	TArray<FEnhancedActionKeyMapping> Mappings;
	// The keys that contexts above the one being read keep for themselves.
	TArray<FKey> ConsumedKeys;
	for (const FAppliedInputContext& Applied : ByPriority)
	{
		// Keys at indices below this count were consumed by earlier contexts. With two consumed
		// above, a key that this context consumes lands at index 2, and 2 < 2 is false, so one
		// context can map the same key to several actions.
		const int32 ConsumedAbove = ConsumedKeys.Num();
		for (const FEnhancedActionKeyMapping& Mapping : Applied.Context->GetMappings())
		{
			if (!Mapping.Action || !Mapping.Key.IsValid())
			{
				continue;
			}
			const int32 Consumed = ConsumedKeys.Find(Mapping.Key);
			if (Consumed != INDEX_NONE && Consumed < ConsumedAbove)
			{
				continue;
			}
			FEnhancedActionKeyMapping& Added = Mappings[Mappings.Add(Mapping)];
			// The old mappings are still in place here, as they are replaced only after the loop.
			const FEnhancedActionKeyMapping* Before = EnhancedActionMappings.FindByPredicate(
				[&Mapping](const FEnhancedActionKeyMapping& Old) { return Old.Action == Mapping.Action && Old.Key == Mapping.Key; });
			// A key held through the rebuild keeps working for what it already drove; one pressed since the
			// last frame is a new press, not a held key.
			Added.bShouldBeIgnored = Before ? Before->bShouldBeIgnored : bIgnorePressedKeys && IsPressed(Mapping.Key) && !WasJustPressed(Mapping.Key);
			// Only an action that consumes input hides its key from later contexts; otherwise they
			// may map the key as well.
			if (Mapping.Action->bConsumeInput)
			{
				ConsumedKeys.AddUnique(Mapping.Key);
			}
		}
	}
	EnhancedActionMappings = MoveTemp(Mappings);
	// Gives every mapped action an instance right away, so that lookups find one before the next
	// evaluation.
	for (const FEnhancedActionKeyMapping& Mapping : EnhancedActionMappings)
	{
		FindOrAddActionInstance(*Mapping.Action);
	}
}

void UEnhancedPlayerInput::InjectInput(const UInputAction* Action, const FInputActionValue& RawValue, const TArray<UInputModifier*>& Modifiers,
	bool bContinuous)
{
	if (bContinuous)
	{
		// An action has at most one continuous injection, so the new value replaces the old.
		// Single-frame injections simply add up in the list.
		StopContinuousInjection(Action);
	}
	FInjectedInput& Injected = InjectedInputs[InjectedInputs.AddDefaulted()];
	Injected.Action = Action;
	Injected.RawValue = RawValue;
	for (const UInputModifier* Modifier : Modifiers)
	{
		Injected.Modifiers.Add(Modifier);
	}
	Injected.bContinuous = bContinuous;
}

void UEnhancedPlayerInput::StopContinuousInjection(const UInputAction* Action)
{
	InjectedInputs.RemoveAll([Action](const FInjectedInput& Injected) { return Injected.bContinuous && Injected.Action.Get() == Action; });
}

void UEnhancedPlayerInput::ProcessInputStack(const TArray<UInputComponent*>& InputComponentStack, const float DeltaTime, const bool bGamePaused)
{
	if (bMappingRebuildPending)
	{
		RebuildControlMappings();
	}
	EvaluateKeyMapState(DeltaTime);
	EvaluateInputDelegates(InputComponentStack);
	InjectedInputs.RemoveAll([](const FInjectedInput& Injected) { return !Injected.bContinuous; });
	// A forced rebuild that a handler asked for runs now, before the base class processes the
	// stack. One that was not forced stays pending until the next call.
	if (bForcedRebuildPending)
	{
		RebuildControlMappings();
	}
	Super::ProcessInputStack(InputComponentStack, DeltaTime, bGamePaused);
}

// Folds one more source into the action's value for this frame. Cumulative actions add, so 1 and
// -1 give 0. Others keep the larger magnitude on each axis, so 0.5 and -1 give -1; on a tie the
// value already there stays, so 1 followed by -1 gives 1.
void UEnhancedPlayerInput::AddToFrameValue(FInputActionInstance& Instance, const UInputAction& Action, FInputActionValue Value) const
{
	const FVector Added = FInputActionValue(Action.ValueType, Value.Get<FVector>()).Get<FVector>();
	FVector Combined = Instance.FrameValue.Get<FVector>();
	if (Action.AccumulationBehavior == EInputActionAccumulationBehavior::Cumulative)
	{
		Combined += Added;
	}
	else
	{
		for (int32 Axis = 0; Axis < 3; ++Axis)
		{
			if (FMath::Abs(Added[Axis]) > FMath::Abs(Combined[Axis]))
			{
				Combined[Axis] = Added[Axis];
			}
		}
	}
	// Converts the result back to the action's type: two held keys on a cumulative Boolean sum to
	// 2, which the constructor turns into 1.
	Instance.FrameValue = FInputActionValue(Action.ValueType, Combined);
}

ETriggerState UEnhancedPlayerInput::EvaluateTriggers(const UInputAction& Action, const FInputActionValue& Value, const FInputActionValue& LastValue,
	float DeltaTime) const
{
	bool bHasTriggers = false;
	ETriggerState State = ETriggerState::None;
	for (const UInputTrigger* Trigger : Action.Triggers)
	{
		if (Trigger)
		{
			bHasTriggers = true;
			// The numerically largest state wins, so the order of the ETriggerState values decides
			// which trigger prevails.
			State = FMath::Max(State, Trigger->UpdateState(this, Value, LastValue, DeltaTime));
		}
	}
	// Without triggers an action fires in every frame in which its value is not zero. A list of
	// null entries counts as no triggers.
	if (!bHasTriggers)
	{
		return Value.IsNonZero() ? ETriggerState::Triggered : ETriggerState::None;
	}
	return State;
}

void UEnhancedPlayerInput::EvaluateKeyMapState(float DeltaTime)
{
	// Goes first, because the loops below dereference SourceAction without a check.
	ActionInstanceData.RemoveAll([](const FInputActionInstance& Instance) { return !Instance.SourceAction.IsValid(); });
	for (FInputActionInstance& Instance : ActionInstanceData)
	{
		Instance.FrameValue = FInputActionValue(Instance.SourceAction->ValueType, FVector::ZeroVector);
		Instance.bMappedThisFrame = false;
		Instance.bInjectedThisFrame = false;
	}
	for (FEnhancedActionKeyMapping& Mapping : EnhancedActionMappings)
	{
		if (!Mapping.Action)
		{
			continue;
		}
		FInputActionInstance& Instance = FindOrAddActionInstance(*Mapping.Action);
		// Set even when the key is ignored, so that the cleanup at the end keeps the instance of a
		// mapped action.
		Instance.bMappedThisFrame = true;
		if (Mapping.bShouldBeIgnored)
		{
			// An ignored key adds nothing until it is seen up. The flag then clears for good, and
			// the next press counts.
			if (IsPressed(Mapping.Key))
			{
				continue;
			}
			Mapping.bShouldBeIgnored = false;
		}
		const FInputActionValue KeyValue(Mapping.Action->ValueType, GetRawVectorKeyValue(Mapping.Key));
		AddToFrameValue(Instance, *Mapping.Action, ApplyModifiers(*this, Mapping.Modifiers, KeyValue, DeltaTime));
	}
	for (const FInjectedInput& Injected : InjectedInputs)
	{
		const UInputAction* Action = Injected.Action.Get();
		if (!Action)
		{
			continue;
		}
		FInputActionInstance& Instance = FindOrAddActionInstance(*Action);
		Instance.bInjectedThisFrame = true;
		FInputActionValue Value(Action->ValueType, Injected.RawValue.Get<FVector>());
		for (const TWeakObjectPtr<const UInputModifier>& Modifier : Injected.Modifiers)
		{
			// Injected modifiers are held weakly, and one that has died is passed over.
			if (const UInputModifier* Live = Modifier.Get())
			{
				Value = Live->ModifyRaw(this, Value, DeltaTime);
			}
		}
		AddToFrameValue(Instance, *Action, Value);
	}
	for (FInputActionInstance& Instance : ActionInstanceData)
	{
		const UInputAction& Action = *Instance.SourceAction;
		// The modifiers of each key or injection have already run; the action's own run once, on
		// the combined value.
		const FInputActionValue Value = ApplyModifiers(*this, Action.Modifiers, Instance.FrameValue, DeltaTime);
		// Instance.Value and LastTriggerState still hold the previous frame here. They are
		// overwritten only at the end of the loop, since triggers and events are worked out from
		// the change.
		const ETriggerState State = EvaluateTriggers(Action, Value, Instance.Value, DeltaTime);
		Instance.TriggerEvent = TriggerEventFor(Instance.LastTriggerState, State);
		// Both clocks restart when an action leaves None. With steps of 0.1 seconds, two Ongoing
		// frames and then a Triggered one give 0.3 processed and 0.1 triggered.
		if (Instance.LastTriggerState == ETriggerState::None && State != ETriggerState::None)
		{
			Instance.ElapsedProcessedTime = 0.f;
			Instance.ElapsedTriggeredTime = 0.f;
		}
		if (State != ETriggerState::None)
		{
			Instance.ElapsedProcessedTime += DeltaTime;
		}
		if (State == ETriggerState::Triggered)
		{
			Instance.ElapsedTriggeredTime += DeltaTime;
		}
		Instance.Value = Value;
		Instance.LastTriggerState = State;
	}
	// An action that is no longer reached is kept only until it has reported its end.
	ActionInstanceData.RemoveAll([](const FInputActionInstance& Instance) {
		return !Instance.bMappedThisFrame && !Instance.bInjectedThisFrame && Instance.LastTriggerState == ETriggerState::None
			&& Instance.TriggerEvent == ETriggerEvent::None;
	});
}

void UEnhancedPlayerInput::EvaluateInputDelegates(const TArray<UInputComponent*>& InputComponentStack)
{
	if (!ActionInstanceData.ContainsByPredicate([](const FInputActionInstance& Instance) { return Instance.TriggerEvent != ETriggerEvent::None; }))
	{
		return;
	}
	DispatchComponents.Reset();
	// Walks from the end, so the last component in the stack is served first.
	for (int32 Index = InputComponentStack.Num() - 1; Index >= 0; --Index)
	{
		if (UEnhancedInputComponent* Component = Cast<UEnhancedInputComponent>(InputComponentStack[Index]))
		{
			DispatchComponents.Add(Component);
		}
	}
	bDispatching = true;
	// The list holds weak pointers because a handler may destroy a component whose turn is still
	// to come.
	for (const TWeakObjectPtr<UEnhancedInputComponent>& WeakComponent : DispatchComponents)
	{
		const UEnhancedInputComponent* Component = WeakComponent.Get();
		if (!Component)
		{
			continue;
		}
		// By handle, so that what a handler removes is skipped and what it adds waits for the next frame.
		DispatchHandles.Reset();
		for (const std::unique_ptr<FEnhancedInputActionEventBinding>& Binding : Component->GetActionEventBindings())
		{
			DispatchHandles.Add(Binding->GetHandle());
		}
		for (const uint32 Handle : DispatchHandles)
		{
			// Fetched again for each handle, since the previous handler may have destroyed the
			// component.
			Component = WeakComponent.Get();
			if (!Component)
			{
				break;
			}
			const FEnhancedInputActionEventBinding* Binding = Component->FindActionEventBinding(Handle);
			const FInputActionInstance* Instance = Binding ? FindActionInstanceData(Binding->GetAction()) : nullptr;
			// One shared flag is enough: an event of Started and Triggered reaches bindings to
			// either.
			if (Instance && EnumHasAnyFlags(Instance->TriggerEvent, Binding->GetTriggerEvent()))
			{
				Binding->Execute(*Instance);
			}
		}
	}
	bDispatching = false;
}
