#include "Components/InputComponent.h"

namespace
{
	TSubclassOf<UInputComponent>& DefaultInputComponentClass()
	{
		static TSubclassOf<UInputComponent> Class;
		return Class;
	}
}

UInputComponent::UInputComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UClass* UInputComponent::GetDefaultInputComponentClass()
{
	UClass* Class = *DefaultInputComponentClass();
	return Class ? Class : UInputComponent::StaticClass();
}

void UInputComponent::SetDefaultInputComponentClass(TSubclassOf<UInputComponent> InClass)
{
	DefaultInputComponentClass() = InClass;
}
