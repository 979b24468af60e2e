#pragma once

#include "CoreMinimal.h"

class UObject;
struct FAnimNotifyEvent;

namespace AnimNotifyDispatch
{
	// Calls the notify's function on the target with the notify's arguments through ProcessEvent. Returns
	// false, with the reason, when the target has no such function or an argument does not fit its
	// parameter; the function is then not called.
	bool CallNotifyFunction(UObject& Target, const FAnimNotifyEvent& Notify, FString& OutError);

	// "AttackEnd" or "SetWeaponCollisionEnabled(QueryOnly)": the notify as the event log shows it.
	FString Describe(const FAnimNotifyEvent& Notify);
}
