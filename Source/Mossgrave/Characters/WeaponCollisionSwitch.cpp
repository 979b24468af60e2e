#include "Characters/WeaponCollisionSwitch.h"
#include "Components/BoxComponent.h"
#include "Items/Weapon.h"

void FWeaponCollisionSwitch::Set(AWeapon* Weapon, ECollisionEnabled::Type CollisionType)
{
	if (!Weapon || !Weapon->GetWeaponBox())
	{
		return;
	}
	// Forgotten first: switching the box on strikes what it already overlaps, and those strikes belong to the
	// window that opens now.
	Weapon->IgnoreActors.Empty();
	Weapon->GetWeaponBox()->SetCollisionEnabled(CollisionType);
}
