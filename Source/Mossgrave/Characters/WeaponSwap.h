#pragma once

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"

class ACharacter;
class AWeapon;

// The drinks' change of weapon in the wielder's hand.
struct FWeaponSwap
{
	// Unequips and destroys Equipped (when there is one), then spawns the class at Index and equips it at the wielder's
	// "Primary_Weapon" socket with the wielder as owner and instigator. Null, with nothing equipped, when
	// there is no such entry, the entry is no weapon class or the spawn fails.
	static AWeapon* Swap(ACharacter& Wielder, AWeapon* Equipped, const TArray<TSubclassOf<AWeapon>>& WeaponClasses, int32 Index);
};
