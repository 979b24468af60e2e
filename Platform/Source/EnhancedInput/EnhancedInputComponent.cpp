/*
 * Holds the bindings that tie an input action and a trigger event to a handler. Each binding gets
 * a number from one shared counter and is found or removed by it. UEnhancedPlayerInput walks the
 * bindings each time it dispatches and calls Execute on those whose event has occurred.
 */
#include "EnhancedInputComponent.h"

namespace
{
	uint32 NextBindingHandle()
	{
		// The first handle is 1. All components draw from this count, so a handle does not repeat
		// until 32 bits wrap.
		static uint32 Handle = 0;
		return ++Handle;
	}
}

FEnhancedInputActionEventBinding::FEnhancedInputActionEventBinding(const UInputAction* InAction, ETriggerEvent InTriggerEvent, uint32 InHandle)
	: Action(InAction)
	, TriggerEvent(InTriggerEvent)
	, Handle(InHandle)
{
}

bool FEnhancedInputActionEventBinding::IsBoundToObject(const UObject* Object) const
{
	return Delegate.IsBoundToObject(Object) || ValueDelegate.IsBoundToObject(Object) || InstanceDelegate.IsBoundToObject(Object);
}

// Runs at most one handler: the first bound delegate in the order no argument, value, whole
// instance. With none bound it does nothing.
void FEnhancedInputActionEventBinding::Execute(const FInputActionInstance& ActionData) const
{
	// Called through copies: the handler may remove this very binding.
	if (Delegate.IsBound())
	{
		const FEnhancedInputActionHandlerSignature Handler = Delegate;
		Handler.Execute();
	}
	else if (ValueDelegate.IsBound())
	{
		const FEnhancedInputActionHandlerValueSignature Handler = ValueDelegate;
		Handler.Execute(ActionData.GetValue());
	}
	else if (InstanceDelegate.IsBound())
	{
		const FEnhancedInputActionHandlerInstanceSignature Handler = InstanceDelegate;
		Handler.Execute(ActionData);
	}
}

UEnhancedInputComponent::UEnhancedInputComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

FEnhancedInputActionEventBinding& UEnhancedInputComponent::AddBinding(const UInputAction* Action, ETriggerEvent TriggerEvent)
{
	// Each binding is its own heap object, so the returned reference survives growth of the array
	// and ends only with the binding. No delegate is bound yet; the caller does that through the
	// reference.
	EnhancedActionEventBindings.Add(std::make_unique<FEnhancedInputActionEventBinding>(Action, TriggerEvent, NextBindingHandle()));
	return *EnhancedActionEventBindings.Last();
}

const FEnhancedInputActionEventBinding* UEnhancedInputComponent::FindActionEventBinding(uint32 Handle) const
{
	for (const std::unique_ptr<FEnhancedInputActionEventBinding>& Binding : EnhancedActionEventBindings)
	{
		if (Binding->GetHandle() == Handle)
		{
			return Binding.get();
		}
	}
	return nullptr;
}

bool UEnhancedInputComponent::RemoveBindingByHandle(const uint32 Handle)
{
	// False means that no binding here has the handle, for instance because it was removed before.
	return EnhancedActionEventBindings.RemoveAll([Handle](const std::unique_ptr<FEnhancedInputActionEventBinding>& Binding) {
		return Binding->GetHandle() == Handle;
	}) > 0;
}

void UEnhancedInputComponent::ClearBindingsForObject(UObject* InOwner)
{
	EnhancedActionEventBindings.RemoveAll([InOwner](const std::unique_ptr<FEnhancedInputActionEventBinding>& Binding) {
		return Binding->IsBoundToObject(InOwner);
	});
}

void UEnhancedInputComponent::ClearActionEventBindings()
{
	EnhancedActionEventBindings.Empty();
}
