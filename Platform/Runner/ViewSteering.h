#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"

class FInputInjector;

// Turns a player's view by its look axis, as a hand on the mouse does: how far the view turns for a unit of
// the axis is the game's business (its sensitivity, its modifiers), so it is learnt from how the view turned
// after the last value, and each frame's value asks for the turn still wanted, at most a turn rate's worth.
class FViewSteering
{
public:
	// Call once a frame before Turn or Stop, with the view's yaw now.
	void Observe(double YawDegrees);
	// Holds the look axis at the value that turns the view by ErrorDegrees, at most MaxDegrees this frame.
	void Turn(FInputInjector& Injector, const FKey& LookKey, double ErrorDegrees, double MaxDegrees);
	// Lets the look axis go, if it is held.
	void Stop(FInputInjector& Injector);

	// Degrees of yaw a unit of the axis turned the view by, as last seen.
	double GetDegreesPerUnit() const { return DegreesPerUnit; }

private:
	void Hold(FInputInjector& Injector, const FKey& LookKey, double Value);

	double DegreesPerUnit = 1.0;
	FKey HeldKey;
	double Held = 0.0;
	double YawBefore = 0.0;
	bool bObserved = false;
};
