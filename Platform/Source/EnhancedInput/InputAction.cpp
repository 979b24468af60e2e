/*
 * Starts an action instance at zero in its action's value type; the action must not be null, as
 * the constructor dereferences it.
 */
#include "InputAction.h"

UInputAction::UInputAction() = default;

FInputActionInstance::FInputActionInstance(const UInputAction* InSourceAction)
	: SourceAction(InSourceAction)
	, Value(InSourceAction->ValueType, FVector::ZeroVector)
	, FrameValue(Value)
{
}
