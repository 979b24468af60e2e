#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"
#include "InputCoreTypes.h"
#include "UObject/WeakObjectPtr.h"

class UInputAction;

// One entry of a level's input script for the headless play: at Time (seconds from play start) a button is
// pressed or released or an axis takes a value, or an input action is held, let go or held at a value.
struct FContentInputEvent
{
	double Time = 0.0;
	// Exactly one of the two is set.
	FKey Key;
	TWeakObjectPtr<const UInputAction> Action;
	// IE_Pressed, IE_Released or IE_Axis.
	EInputEvent Event = IE_Pressed;
	// An axis event's value, in the dimensions of its key or action.
	FVector Value = FVector::ZeroVector;
};
