/*
 * Constructs input components, with nothing added to the base class's construction.
 */
#include "Components/InputComponent.h"

UInputComponent::UInputComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
