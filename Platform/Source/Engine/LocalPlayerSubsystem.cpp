/*
 * Finds the local player that a subsystem belongs to through its outer.
 */
#include "Subsystems/LocalPlayerSubsystem.h"
#include "Engine/LocalPlayer.h"

ULocalPlayerSubsystem::ULocalPlayerSubsystem() = default;

ULocalPlayer* ULocalPlayerSubsystem::GetLocalPlayer() const
{
	return Cast<ULocalPlayer>(GetOuter());
}
