#pragma once

#include "CoreMinimal.h"

// One entry of a level's input script for the headless play: at Time (seconds from play start) a key or an
// input action is pressed or released.
struct FContentInputEvent
{
	double Time = 0.0;
	// Exactly one of the two is set.
	FName Key;
	FName Action;
	bool bPressed = true;
};
