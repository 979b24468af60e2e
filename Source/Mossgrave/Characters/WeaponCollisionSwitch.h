#pragma once

#include "CoreMinimal.h"
#include "Engine/CollisionTypes.h"

class AWeapon;

// The wielder's switch of its weapon's box, shared by the player and the enemy: each switch, on or off, also
// forgets the actors struck so far, so that the next attack window can strike them again.
struct FWeaponCollisionSwitch
{
	static void Set(AWeapon* Weapon, ECollisionEnabled::Type CollisionType);
};
