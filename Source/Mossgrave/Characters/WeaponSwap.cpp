#include "Characters/WeaponSwap.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "Items/Weapon.h"

AWeapon* FWeaponSwap::Swap(ACharacter& Wielder, AWeapon* Equipped, const TArray<TSubclassOf<AWeapon>>& WeaponClasses, int32 Index)
{
	if (Equipped)
	{
		Equipped->Unequip();
		// Nothing holds it any more: left in the world it would go on ticking, and a box left on would go
		// on striking where it was dropped.
		Equipped->Destroy();
	}
	UWorld* World = Wielder.GetWorld();
	if (!World || !WeaponClasses.IsValidIndex(Index))
	{
		return nullptr;
	}
	UClass* WeaponClass = WeaponClasses[Index];
	if (!WeaponClass || !WeaponClass->IsChildOf(AWeapon::StaticClass()))
	{
		return nullptr;
	}
	AWeapon* Weapon = World->SpawnActor<AWeapon>(WeaponClass);
	if (Weapon)
	{
		Weapon->Equip(Wielder.GetMesh(), FName(TEXT("Primary_Weapon")), &Wielder, &Wielder);
	}
	return Weapon;
}
