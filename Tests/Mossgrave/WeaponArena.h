#pragma once

#include "CoreMinimal.h"
#include "UObject/UnrealType.h"
#include "WorldTestSupport.h"
#include <gtest/gtest.h>

class ABaseCharacter;
class AWeapon;
class AWielderDummy;
class UPackage;

// Journals read as text in failure messages.
template <>
inline void testing::internal::UniversalPrinter<TArray<FString>>::Print(const TArray<FString>& Lines, std::ostream* Stream)
{
	*Stream << "[";
	for (const FString& Text : Lines)
	{
		*Stream << " \"" << TCHAR_TO_UTF8(*Text) << "\"";
	}
	*Stream << " ]";
}

// A member by its reflected name, as content reaches it; null when the class has no such property.
template <class T>
T* PropertyOf(UObject* Object, const TCHAR* Name)
{
	FProperty* Property = Object->GetClass()->FindPropertyByName(FName(Name));
	return Property ? Property->ContainerPtrToValuePtr<T>(Object) : nullptr;
}

// A package for a content class made by a test, under "/Game/Tests/".
UPackage* TestContentPackage(const TCHAR* Name);

// Gives the weapon the tests' blade (a 20-unit box 100 ahead of its root, its trace from 80 to 120 ahead)
// and equips it in the wielder's "Primary_Weapon" socket as the wielder's weapon.
void EquipTestBlade(AWeapon& Weapon, ABaseCharacter& Wielder);

// A wielder at x = 3 holding a weapon whose 20-unit box sits 100 ahead of it and whose trace runs
// along the blade from 80 to 120 ahead; targets stand on the x axis in its path. The weapon is a content
// class whose field event writes "Fields" into the journal and keeps the location.
struct FWeaponArena
{
	FTestWorld World;
	TArray<FString> Journal;
	TArray<FVector> FieldLocations;
	AWielderDummy* Wielder = nullptr;
	AWeapon* Weapon = nullptr;

	explicit FWeaponArena(FName WielderTag);
	~FWeaponArena();

	FWeaponArena(const FWeaponArena&) = delete;
	FWeaponArena& operator=(const FWeaponArena&) = delete;

	// The point of the blade's path at X.
	FVector PathPoint(double X) const;

	// Spawns a journalling target (Label and Journal members) on the path at X.
	template <class T>
	T* Target(UClass* Class, const TCHAR* Label, FName Tag, double X)
	{
		T* Spawned = World.Spawn<T>(Class, PathPoint(X));
		Spawned->Label = Label;
		Spawned->Journal = &Journal;
		if (!Tag.IsNone())
		{
			Spawned->Tags.Add(Tag);
		}
		return Spawned;
	}

	// Walks the wielder along x to ToX in steps of 10.
	void Swing(double ToX);
	// Walks back to the start with the box off, then swings to ToX in a fresh attack window.
	void Strike(double ToX);
};
