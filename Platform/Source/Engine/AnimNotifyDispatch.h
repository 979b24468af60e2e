#pragma once

#include "CoreMinimal.h"

class UObject;
struct FAnimNotifyEvent;

namespace AnimNotifyDispatch
{
	// Calls the notify's function, with the notify's arguments through ProcessEvent, on the owner or on the
	// object its target reaches from the owner. Returns false, with the reason, when an object along the target
	// is none, the object has no such function or an argument does not fit its parameter; the function is then
	// not called.
	bool CallNotifyFunction(UObject& Owner, const FAnimNotifyEvent& Notify, FString& OutError);

	// The notify as the event log shows it: "AttackEnd", "SetWeaponCollisionEnabled(QueryOnly)",
	// "EquippedWeapon.WeaponBox.SetCollisionEnabled(NoCollision)".
	FString Describe(const FAnimNotifyEvent& Notify);
}
