#pragma once

#include "CoreMinimal.h"
#include "Components/InputComponent.h"
#include "Delegates/Delegate.h"
#include "InputAction.h"
#include "InputActionValue.h"
#include "InputTriggers.h"
#include <memory>
#include <type_traits>
#include "EnhancedInputComponent.generated.h"

DECLARE_DELEGATE(FEnhancedInputActionHandlerSignature);
DECLARE_DELEGATE_OneParam(FEnhancedInputActionHandlerValueSignature, const FInputActionValue&);
DECLARE_DELEGATE_OneParam(FEnhancedInputActionHandlerInstanceSignature, const FInputActionInstance&);

// One binding of an action's trigger event to a handler on an object, which takes nothing, the action's
// value or the action's whole state. The object is held weakly: once it is gone, the binding calls nothing.
class ENHANCEDINPUT_API FEnhancedInputActionEventBinding
{
public:
	FEnhancedInputActionEventBinding(const UInputAction* InAction, ETriggerEvent InTriggerEvent, uint32 InHandle);

	const UInputAction* GetAction() const { return Action.Get(); }
	ETriggerEvent GetTriggerEvent() const { return TriggerEvent; }
	uint32 GetHandle() const { return Handle; }
	bool IsBoundToObject(const UObject* Object) const;

	void Execute(const FInputActionInstance& ActionData) const;

private:
	friend class UEnhancedInputComponent;

	TWeakObjectPtr<const UInputAction> Action;
	ETriggerEvent TriggerEvent = ETriggerEvent::None;
	uint32 Handle = 0;
	FEnhancedInputActionHandlerSignature Delegate;
	FEnhancedInputActionHandlerValueSignature ValueDelegate;
	FEnhancedInputActionHandlerInstanceSignature InstanceDelegate;
};

// The input component of the enhanced input: bindings of input actions' trigger events to handlers, called
// in the order they were made when the player's input reports the event. A handler may bind, unbind or
// destroy anything: what it removes is not called afterwards, what it adds is called from the next frame.
UCLASS(transient)
class ENHANCEDINPUT_API UEnhancedInputComponent : public UInputComponent
{
	GENERATED_BODY()

public:
	UEnhancedInputComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// A handler that takes nothing; Func may be a member of a base class, called virtually.
	template <class UserClass>
	FEnhancedInputActionEventBinding& BindAction(const UInputAction* Action, ETriggerEvent TriggerEvent, UserClass* Object,
		void (std::type_identity_t<UserClass>::*Func)())
	{
		FEnhancedInputActionEventBinding& Binding = AddBinding(Action, TriggerEvent);
		Binding.Delegate.BindUObject(Object, Func);
		return Binding;
	}

	// A handler that takes the action's value.
	template <class UserClass>
	FEnhancedInputActionEventBinding& BindAction(const UInputAction* Action, ETriggerEvent TriggerEvent, UserClass* Object,
		void (std::type_identity_t<UserClass>::*Func)(const FInputActionValue&))
	{
		FEnhancedInputActionEventBinding& Binding = AddBinding(Action, TriggerEvent);
		Binding.ValueDelegate.BindUObject(Object, Func);
		return Binding;
	}

	// A handler that takes the action's state: value, event and elapsed times.
	template <class UserClass>
	FEnhancedInputActionEventBinding& BindAction(const UInputAction* Action, ETriggerEvent TriggerEvent, UserClass* Object,
		void (std::type_identity_t<UserClass>::*Func)(const FInputActionInstance&))
	{
		FEnhancedInputActionEventBinding& Binding = AddBinding(Action, TriggerEvent);
		Binding.InstanceDelegate.BindUObject(Object, Func);
		return Binding;
	}

	const TArray<std::unique_ptr<FEnhancedInputActionEventBinding>>& GetActionEventBindings() const { return EnhancedActionEventBindings; }
	const FEnhancedInputActionEventBinding* FindActionEventBinding(uint32 Handle) const;
	bool RemoveBindingByHandle(const uint32 Handle);
	void ClearBindingsForObject(UObject* InOwner);
	void ClearActionEventBindings();

private:
	FEnhancedInputActionEventBinding& AddBinding(const UInputAction* Action, ETriggerEvent TriggerEvent);

	TArray<std::unique_ptr<FEnhancedInputActionEventBinding>> EnhancedActionEventBindings;
};
