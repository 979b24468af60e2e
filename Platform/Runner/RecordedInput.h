#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"
#include "InputCoreTypes.h"
#include "UObject/WeakObjectPtr.h"

class UInputAction;

// One input that went into a play, or a note that went into its event log, before the frame Frame (frames
// stepped before it) at Time (the play's seconds then).
struct FRecordedInput
{
	int32 Frame = 0;
	double Time = 0.0;
	// Exactly one of the three is set.
	FKey Key;
	FString ActionPath;
	FString Note;
	TWeakObjectPtr<const UInputAction> Action;
	// IE_Pressed, IE_Released or IE_Axis.
	EInputEvent Event = IE_Pressed;
	FVector Value = FVector::ZeroVector;
	// The line of the recording it was read from (1 for the first), for errors found after reading.
	int32 Line = 0;
};
