#pragma once

#include "CoreMinimal.h"
#include "ContentActorQuery.h"
#include "ContentScriptCondition.h"
#include "Engine/EngineBaseTypes.h"
#include "InputCoreTypes.h"
#include "UObject/WeakObjectPtr.h"

class UInputAction;

// The kinds of an input script's entries: an input at a time, or a step a tester's bot takes, which acts only
// through the keys and axes a player has and ends when its goal is reached or its time-out passes.
enum class EContentInputStep : uint8
{
	// A button pressed or released, an axis set, or an action held or let go, at Time.
	Input,
	// Turn the view toward the target with the look axis and hold the move key until within Distance of it.
	WalkTo,
	// Turn the view toward the target until it is within Tolerance degrees.
	Face,
	// Until the condition holds, or for Seconds when there is none.
	Wait,
	// Press and release Key every Seconds while the condition holds, turning the view toward the target if it
	// has one.
	Repeat,
};

// One entry of a level's input script for the headless play: at Time (seconds from play start, or from the
// end of the entry above when bAfterPrevious) a button is pressed or released or an axis takes a value, or an
// input action is held, let go or held at a value; or one of the steps above.
struct FContentInputEvent
{
	EContentInputStep Step = EContentInputStep::Input;
	double Time = 0.0;
	bool bAfterPrevious = false;
	// Of an input, exactly one of the two is set; a repeat presses Key.
	FKey Key;
	TWeakObjectPtr<const UInputAction> Action;
	// IE_Pressed, IE_Released or IE_Axis.
	EInputEvent Event = IE_Pressed;
	// An axis event's value, in the dimensions of its key or action.
	FVector Value = FVector::ZeroVector;

	// Of the steps; a repeat has a target only when it faces one while it presses.
	FContentActorQuery Target;
	bool bFacesTarget = false;
	FContentScriptCondition Condition;
	FKey MoveKey;
	FKey LookKey;
	double Distance = 0.0;
	double Tolerance = 0.0;
	// Degrees a second the view turns at most.
	double TurnRate = 0.0;
	double Seconds = 0.0;
	double TimeOut = 0.0;
	// The entry's place in the file, "/inputScript/3", for the event log.
	FString Pointer;
};
