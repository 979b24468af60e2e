/*
 * Builds the scene the weapon tests share: a wielder, an equipped weapon with a known blade, and a
 * journal of what happens. The weapon's class is a generated one whose field event finds the
 * current arena through a global pointer, set in the arena's constructor and cleared in its
 * destructor. Swing moves the wielder, and with it the blade, in small steps past the targets;
 * Strike wraps that in a new collision window.
 */
#include "WeaponArena.h"
#include "Components/BoxComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/BlueprintGeneratedClass.h"
#include "Items/Weapon.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "WeaponTargets.h"

namespace
{
	// The arena whose journal the weapon class's field event writes into; one at a time.
	FWeaponArena* GArena = nullptr;

	constexpr double WielderStartX = 3.0;

	UClass* WeaponBlueprint()
	{
		// Created once and shared by later arenas, so the event body must not capture any one of
		// them.
		static UBlueprintGeneratedClass* Blueprint = [] {
			UBlueprintGeneratedClass* Class =
				UBlueprintGeneratedClass::Create(TestContentPackage(TEXT("BP_Weapon")), FName(TEXT("BP_Weapon_C")), AWeapon::StaticClass());
			UFunction* Signature = AWeapon::StaticClass()->FindFunctionByName(FName(TEXT("CreateFields")));
			Class->OverrideEvent(FName(TEXT("CreateFields")), [Signature](UObject*, void* Parms) {
				// The event receives a raw parameter block; the native function's reflected
				// property knows where the location lies in it.
				const FVector& Location = *Signature->FindPropertyByName(FName(TEXT("FieldLocation")))->ContainerPtrToValuePtr<FVector>(Parms);
				if (GArena)
				{
					GArena->Journal.Add(TEXT("Fields"));
					GArena->FieldLocations.Add(Location);
				}
			});
			return Class;
		}();
		return Blueprint;
	}
}

UPackage* TestContentPackage(const TCHAR* Name)
{
	return CreatePackage(*(FString(TEXT("/Game/Tests/")) + Name));
}

void EquipTestBlade(AWeapon& Weapon, ABaseCharacter& Wielder)
{
	// These are half sizes, so the box reaches from 80 to 120 ahead, the same stretch as the
	// trace.
	Weapon.GetWeaponBox()->SetBoxExtent(FVector(20.0, 20.0, 20.0));
	Weapon.GetWeaponBox()->SetRelativeLocation(FVector(100.0, 0.0, 0.0));
	(*PropertyOf<USceneComponent*>(&Weapon, TEXT("BoxTraceStart")))->SetRelativeLocation(FVector(80.0, 0.0, 0.0));
	(*PropertyOf<USceneComponent*>(&Weapon, TEXT("BoxTraceEnd")))->SetRelativeLocation(FVector(120.0, 0.0, 0.0));
	Weapon.Equip(Wielder.GetMesh(), FName(TEXT("Primary_Weapon")), &Wielder, &Wielder);
	Wielder.EquippedWeapon = &Weapon;
}

FWeaponArena::FWeaponArena(FName WielderTag)
{
	GArena = this;
	Wielder = World.Spawn<AWielderDummy>(AWielderDummy::StaticClass(), FVector(WielderStartX, 0.0, 0.0));
	if (!WielderTag.IsNone())
	{
		Wielder->Tags.Add(WielderTag);
	}
	Weapon = World.Spawn<AWeapon>(WeaponBlueprint());
	EquipTestBlade(*Weapon, *Wielder);
}

FWeaponArena::~FWeaponArena()
{
	GArena = nullptr;
}

FVector FWeaponArena::PathPoint(double X) const
{
	// Takes the weapon's height, so that targets stand level with the blade.
	return FVector(X, 0.0, Weapon->GetActorLocation().Z);
}

void FWeaponArena::Swing(double ToX)
{
	const FVector From = Wielder->GetActorLocation();
	// Steps of 10 are shorter than the 40-unit box, so it cannot jump over a target. The walk
	// stops at the last whole step: from 3 towards 900 it ends at 893, and back to 3 it lands
	// exactly. When ToX equals the current X nothing moves.
	const double Step = ToX > From.X ? 10.0 : -10.0;
	for (double X = From.X + Step; Step > 0.0 ? X <= ToX : X >= ToX; X += Step)
	{
		Wielder->SetActorLocation(FVector(X, From.Y, From.Z));
	}
}

void FWeaponArena::Strike(double ToX)
{
	// The box goes off before the walk back, so that the return strikes nobody, and on again at
	// the start to open the new window.
	Wielder->SetWeaponCollisionEnabled(ECollisionEnabled::NoCollision);
	Swing(WielderStartX);
	Wielder->SetWeaponCollisionEnabled(ECollisionEnabled::QueryOnly);
	Swing(ToX);
}
