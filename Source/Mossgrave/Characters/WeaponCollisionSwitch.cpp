#include "Characters/WeaponCollisionSwitch.h"
#include "Components/BoxComponent.h"
#include "Items/Weapon.h"

void FWeaponCollisionSwitch::Set(AWeapon* Weapon, ECollisionEnabled::Type CollisionType)
{
	if (!Weapon || !Weapon->GetWeaponBox())
	{
		return;
	}
	Weapon->GetWeaponBox()->SetCollisionEnabled(CollisionType);
	Weapon->IgnoreActors.Empty();
}
