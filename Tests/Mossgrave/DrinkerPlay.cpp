/*
 * Runs a play session as the drinking player and lets tests press keys, reach the player's
 * attributes and overlay, and have an enemy strike. The constructor starts play and finds the
 * pawn, which the accessors dereference. A test usually marks the event buffer, acts, then reads
 * the records added since.
 */
#include "DrinkerPlay.h"
#include "Characters/AttributeComponent.h"
#include "Components/BoxComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "DrinkerProbe.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "HUD/HUDOverlay.h"
#include "Items/Weapon.h"
#include "WeaponArena.h"
#include "WeaponTargets.h"
#include <gtest/gtest.h>

FDrinkerPlay::FDrinkerPlay(float FixedDeltaSeconds)
	: Play(FixedDeltaSeconds)
{
	Play.StartPlay(TEXT("BP_DrinkerGameMode"));
	Player = Play.GetPawn<ADrinkerProbe>();
	EXPECT_NE(Player, nullptr);
	// EXPECT does not stop the constructor, so a missing pawn must not be dereferenced here.
	EXPECT_NE(Player ? Overlay() : nullptr, nullptr);
}

UAttributeComponent& FDrinkerPlay::Attributes() const
{
	return *Player->GetAttributes();
}

UHUDOverlay*& FDrinkerPlay::Overlay() const
{
	return *PropertyOf<UHUDOverlay*>(Player, TEXT("GameOverlay"));
}

void FDrinkerPlay::Mark()
{
	const FGameEventBuffer& Events = Play.World.GetEvents();
	// Counts dropped records too, so the mark stays valid when the buffer discards old ones.
	MarkIndex = Events.NumDropped() + Events.Num();
}

TArray<FString> FDrinkerPlay::Records(const TArray<FName>& Categories) const
{
	const FGameEventBuffer& Events = Play.World.GetEvents();
	const TArray<FGameEventRecord> Kept = Events.GetRecords();
	TArray<FString> Lines;
	// Turns the mark into an index among the kept records: mark 120 with 30 dropped starts at 90.
	// If records past the mark were dropped, it starts at 0.
	for (int32 Index = static_cast<int32>(FMath::Max<int64>(0, MarkIndex - Events.NumDropped())); Index < Kept.Num(); ++Index)
	{
		if (Categories.Contains(Kept[Index].Category))
		{
			Lines.Add(Kept[Index].Category.ToString() + TEXT(" ") + Kept[Index].Text);
		}
	}
	return Lines;
}

void FDrinkerPlay::Tap(const FKey& Key)
{
	Play.TapKey(Key);
}

AWielderDummy* FDrinkerPlay::SpawnEnemyWielder(double X)
{
	UWorld& World = *Play.World.Get();
	const FVector Location(X, 0.0, Player->GetActorLocation().Z);
	AWielderDummy* Wielder = World.SpawnActor<AWielderDummy>(Location, FRotator::ZeroRotator);
	Wielder->Tags.Add(FName(TEXT("Enemy")));
	// Held where the test puts it.
	Wielder->GetCharacterMovement()->DisableMovement();
	AWeapon* Weapon = World.SpawnActor<AWeapon>();
	EquipTestBlade(*Weapon, *Wielder);
	return Wielder;
}

void FDrinkerPlay::Strike(AWielderDummy& Wielder, double ToX)
{
	const FVector Start = Wielder.GetActorLocation();
	Wielder.SetWeaponCollisionEnabled(ECollisionEnabled::QueryOnly);
	for (double X = Start.X + 10.0; X <= ToX; X += 10.0)
	{
		Wielder.SetActorLocation(FVector(X, Start.Y, Start.Z));
	}
	// Switched off before the return, so that moving back strikes nothing.
	Wielder.SetWeaponCollisionEnabled(ECollisionEnabled::NoCollision);
	Wielder.SetActorLocation(Start);
}
