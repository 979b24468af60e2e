// The player character and the starter character as constructed, and what the player's begin play sets up:
// the "Player" tag, the starting weapon and the overlay.
#include "Blueprint/WidgetTree.h"
#include "Camera/CameraComponent.h"
#include "Characters/AttributeComponent.h"
#include "Characters/MossgraveCharacter.h"
#include "Characters/TestCharacter.h"
#include "Components/CapsuleComponent.h"
#include "Components/ProgressBar.h"
#include "Components/SkeletalMeshComponent.h"
#include "CorePrinters.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/SpringArmComponent.h"
#include "HUD/GameHUD.h"
#include "HUD/HUDOverlay.h"
#include "Items/Weapon.h"
#include "PlayerPlay.h"
#include "WeaponArena.h"
#include <gtest/gtest.h>

TEST(PlayerCharacter, StartsWithTheFlagsAndDamageValuesContentBuildsOn)
{
	// The class default object is enough here: these are the values the constructor left, before a
	// world or begin play can change them.
	UObject* Defaults = ATestCharacter::StaticClass()->GetDefaultObject();
	const struct
	{
		const TCHAR* Name;
		bool bValue;
	} Flags[] = {
		{TEXT("bShouldgetHit"), true},
		{TEXT("bCanQuickDodge"), true},
		{TEXT("bCanJump"), true},
		{TEXT("bAttack1"), true},
		{TEXT("IsInAir"), false},
		{TEXT("bDead"), false},
		{TEXT("bShouldNotMove"), false},
		{TEXT("bIsStumbling"), false},
		{TEXT("bShouldRegenStamina"), false},
		{TEXT("bDoubleAttack"), false},
		{TEXT("bIsLevel2"), false},
		{TEXT("bParryStumble"), false},
		{TEXT("bCanQuickAttack"), false},
		{TEXT("bDodged"), false},
		{TEXT("bAttackInterupt"), false},
	};
	for (const auto& Flag : Flags)
	{
		// The members are found by their reflected names, so a renamed flag comes back as null and
		// stops the test with that name in the message.
		const bool* Value = PropertyOf<bool>(Defaults, Flag.Name);
		ASSERT_NE(Value, nullptr) << TCHAR_TO_UTF8(Flag.Name);
		EXPECT_EQ(*Value, Flag.bValue) << TCHAR_TO_UTF8(Flag.Name);
	}
	const struct
	{
		const TCHAR* Name;
		int32 Value;
	} Numbers[] = {{TEXT("LightAttackDamageAmmount"), 10}, {TEXT("HeavyAttackDamageAmmount"), 30}, {TEXT("iAttackNumber"), 0}};
	for (const auto& Number : Numbers)
	{
		const int32* Value = PropertyOf<int32>(Defaults, Number.Name);
		ASSERT_NE(Value, nullptr) << TCHAR_TO_UTF8(Number.Name);
		EXPECT_EQ(*Value, Number.Value) << TCHAR_TO_UTF8(Number.Name);
	}
	const EPickupState* State = PropertyOf<EPickupState>(Defaults, TEXT("PickupState"));
	ASSERT_NE(State, nullptr);
	EXPECT_EQ(*State, EPickupState::EPS_None);
}

TEST(BackViewCharacters, ShareTheCapsuleMovementAndCameraRigAndOnlyThePlayerChangesItsMesh)
{
	// The engine's own character supplies the baseline for the starter character's mesh at the end
	// of the test, so that no engine default has to be written out here.
	const ACharacter* Plain = ACharacter::StaticClass()->GetDefaultObject<ACharacter>();
	for (UClass* Class : {ATestCharacter::StaticClass(), AMossgraveCharacter::StaticClass()})
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(*Class->GetName()));
		ACharacter* Character = Cast<ACharacter>(Class->GetDefaultObject());
		ASSERT_NE(Character, nullptr);
		EXPECT_EQ(Character->GetCapsuleComponent()->GetUnscaledCapsuleRadius(), 42.f);
		EXPECT_EQ(Character->GetCapsuleComponent()->GetUnscaledCapsuleHalfHeight(), 96.f);
		EXPECT_FALSE(Character->bUseControllerRotationPitch);
		EXPECT_FALSE(Character->bUseControllerRotationYaw);
		EXPECT_FALSE(Character->bUseControllerRotationRoll);

		const UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
		EXPECT_TRUE(Movement->bOrientRotationToMovement);
		EXPECT_EQ(Movement->RotationRate, FRotator(0.0, 500.0, 0.0));
		EXPECT_EQ(Movement->JumpZVelocity, 700.f);
		EXPECT_EQ(Movement->AirControl, 0.35f);
		EXPECT_EQ(Movement->MaxWalkSpeed, 500.f);
		EXPECT_EQ(Movement->MinAnalogWalkSpeed, 20.f);
		EXPECT_EQ(Movement->BrakingDecelerationWalking, 2000.f);

		// Saved content finds the rig by these names.
		USpringArmComponent* const* Boom = PropertyOf<USpringArmComponent*>(Character, TEXT("CameraBoom"));
		UCameraComponent* const* Camera = PropertyOf<UCameraComponent*>(Character, TEXT("FollowCamera"));
		// Two things can be missing: the property, which makes the outer pointer null, or the
		// component it should hold, which makes the inner one null. Both are checked before the
		// pointers are followed.
		ASSERT_TRUE(Boom && *Boom && Camera && *Camera);
		EXPECT_EQ((*Boom)->GetFName(), FName(TEXT("CameraBoom")));
		EXPECT_EQ((*Boom)->GetAttachParent(), Character->GetRootComponent());
		EXPECT_EQ((*Boom)->GetAttachSocketName(), NAME_None);
		EXPECT_EQ((*Boom)->TargetArmLength, 400.f);
		// With the three bUseControllerRotation flags off, looking around turns the boom and not
		// the body. The camera rides on the boom's end socket and leaves its own flag off, so that
		// the control rotation is taken up in one place.
		EXPECT_TRUE((*Boom)->bUsePawnControlRotation);
		EXPECT_EQ((*Camera)->GetFName(), FName(TEXT("FollowCamera")));
		EXPECT_EQ((*Camera)->GetAttachParent(), *Boom);
		EXPECT_EQ((*Camera)->GetAttachSocketName(), USpringArmComponent::SocketName);
		EXPECT_FALSE((*Camera)->bUsePawnControlRotation);
	}

	// The player's mesh overlaps world-dynamic objects, blocks visibility traces and ignores the rest.
	const USkeletalMeshComponent* PlayerMesh = ATestCharacter::StaticClass()->GetDefaultObject<ATestCharacter>()->GetMesh();
	EXPECT_EQ(PlayerMesh->GetCollisionObjectType(), ECC_WorldDynamic);
	// Going through the channels one by one catches a response set for a channel that the two
	// special cases do not name.
	for (int32 Channel = 0; Channel < ECC_MAX; ++Channel)
	{
		const ECollisionChannel Each = static_cast<ECollisionChannel>(Channel);
		const ECollisionResponse Expected = Each == ECC_Visibility ? ECR_Block : Each == ECC_WorldDynamic ? ECR_Overlap : ECR_Ignore;
		EXPECT_EQ(PlayerMesh->GetCollisionResponseToChannel(Each), Expected) << "channel " << Channel;
	}
	// An overlap response by itself raises no events; the component also has to have this flag on.
	EXPECT_TRUE(PlayerMesh->GetGenerateOverlapEvents());

	const USkeletalMeshComponent* StarterMesh = AMossgraveCharacter::StaticClass()->GetDefaultObject<AMossgraveCharacter>()->GetMesh();
	EXPECT_EQ(StarterMesh->GetCollisionObjectType(), Plain->GetMesh()->GetCollisionObjectType());
	EXPECT_EQ(StarterMesh->GetCollisionResponseToChannels(), Plain->GetMesh()->GetCollisionResponseToChannels());
	EXPECT_EQ(StarterMesh->GetGenerateOverlapEvents(), Plain->GetMesh()->GetGenerateOverlapEvents());
}

// Begin play picks entry 0 of WeaponClass at level 1 and entry 2 at level 2. The cases hold the
// list at lengths 0, 1, 2 and 3: with two entries, index 2 is past the end at level 2 and the
// player stays unarmed, with no fall-back to the first weapon.
TEST(PlayerCharacter, BeginPlayTakesTheStartingWeaponByLevelAndOnlyFromAnEntryThatIsThere)
{
	struct FCase
	{
		const char* Label;
		// Asset names in list order. A null stands for an entry that is present but has no class,
		// which is different from an empty list.
		TArray<const TCHAR*> Classes;
		bool bIsLevel2;
		// Null when no weapon may be spawned.
		const TCHAR* Equipped;
	};
	const FCase Cases[] = {
		{"level 1 takes the first", {TEXT("BP_Sword"), TEXT("BP_RumSword"), TEXT("BP_Level2Sword")}, false, TEXT("BP_Sword")},
		{"level 2 takes the third", {TEXT("BP_Sword"), TEXT("BP_RumSword"), TEXT("BP_Level2Sword")}, true, TEXT("BP_Level2Sword")},
		{"level 1 needs only the first", {TEXT("BP_Sword")}, false, TEXT("BP_Sword")},
		{"level 2 with two entries", {TEXT("BP_Sword"), TEXT("BP_RumSword")}, true, nullptr},
		{"level 2 with one entry", {TEXT("BP_Sword")}, true, nullptr},
		{"no entries", {}, false, nullptr},
		{"an empty entry", {nullptr}, false, nullptr},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		FPlayerPlay Play;
		ATestCharacter* Player = Play.World.Spawn<ATestCharacter>();
		TArray<TSubclassOf<AWeapon>>* WeaponClass = PropertyOf<TArray<TSubclassOf<AWeapon>>>(Player, TEXT("WeaponClass"));
		ASSERT_NE(WeaponClass, nullptr);
		for (const TCHAR* Asset : Case.Classes)
		{
			WeaponClass->Add(Asset ? FPlayerPlay::ContentClass(Asset) : nullptr);
		}
		// Level and list have to be set before BeginPlay, which is where the weapon is chosen.
		Player->bIsLevel2 = Case.bIsLevel2;
		Play.World.BeginPlay();

		// Counting the weapons in the world catches one that was spawned but not equipped, which
		// EquippedWeapon alone would not show.
		int32 Weapons = 0;
		for (const AActor* Actor : Play.World->GetActors())
		{
			Weapons += Actor && Actor->IsA<AWeapon>() ? 1 : 0;
		}
		EXPECT_EQ(Player->Tags, TArray<FName>{FName(TEXT("Player"))}) << "the rest of begin play goes on";
		if (!Case.Equipped)
		{
			EXPECT_EQ(Player->EquippedWeapon, nullptr);
			EXPECT_EQ(Weapons, 0);
			continue;
		}
		AWeapon* Weapon = Player->EquippedWeapon;
		ASSERT_NE(Weapon, nullptr);
		EXPECT_EQ(Weapons, 1);
		// The exact class is compared, since an IsA test would also accept a weapon class derived
		// from the expected one.
		EXPECT_EQ(Weapon->GetClass(), FPlayerPlay::ContentClass(Case.Equipped));
		EXPECT_EQ(Weapon->GetRootComponent()->GetAttachParent(), Player->GetMesh());
		EXPECT_EQ(Weapon->GetRootComponent()->GetAttachSocketName(), FName(TEXT("Primary_Weapon")));
		EXPECT_EQ(Weapon->GetOwner(), Player);
		EXPECT_EQ(Weapon->GetInstigator(), Player);
	}
}

// Begin play appends without looking for an existing tag, so a player that content has tagged ends
// with two equal entries; code that counts or removes tags has to allow for that. The quick attack
// flag is set beforehand to make the clearing visible.
TEST(PlayerCharacter, BeginPlayAppendsThePlayerTagEvenWhenItIsThereAndClearsTheQuickAttack)
{
	const FName PlayerTag(TEXT("Player"));
	const struct
	{
		const char* Label;
		TArray<FName> Before;
		TArray<FName> After;
	} Cases[] = {
		{"no tags", {}, {PlayerTag}},
		{"tagged by content already", {PlayerTag}, {PlayerTag, PlayerTag}},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		FTestWorld World;
		ATestCharacter* Player = World.Spawn<ATestCharacter>();
		Player->Tags = Case.Before;
		Player->bCanQuickAttack = true;
		World.BeginPlay();
		EXPECT_EQ(Player->Tags, Case.After);
		EXPECT_FALSE(Player->bCanQuickAttack);
	}
}

// The overlay comes by way of the player controller's HUD, so the game mode decides the outcome:
// with an AGameHUD the player keeps that HUD's overlay, and with the engine's plain HUD the slot
// stays null.
TEST(PlayerCharacter, TakesTheOverlayFromItsGameHUDAtBeginPlayAndShowsHealthWithAFullStaminaBar)
{
	struct FCase
	{
		const char* Label;
		const TCHAR* GameMode;
		bool bOverlay;
		float Health;
	};
	const FCase Cases[] = {
		{"default attributes", TEXT("BP_PlayerGameMode"), true, 1.f},
		{"health and stamina lowered by content: the stamina bar still starts full", TEXT("BP_WornPlayerGameMode"), true, 0.4f},
		{"the engine's plain HUD", TEXT("BP_PlainHUDGameMode"), false, 1.f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		FPlayerPlay Play;
		Play.StartPlay(Case.GameMode);
		ATestCharacter* Player = Play.GetPawn<ATestCharacter>();
		ASSERT_NE(Player, nullptr);
		UAttributeComponent* const* Attributes = PropertyOf<UAttributeComponent*>(Player, TEXT("Attributes"));
		ASSERT_TRUE(Attributes && *Attributes);
		EXPECT_EQ((*Attributes)->GetHealthPercent(), Case.Health);
		// A health below 1 marks the case whose content also lowered the stamina to 40.
		if (Case.Health < 1.f)
		{
			EXPECT_EQ((*Attributes)->GetStamina(), 40.f) << "stamina as content left it";
		}
		UHUDOverlay* const* GameOverlay = PropertyOf<UHUDOverlay*>(Player, TEXT("GameOverlay"));
		ASSERT_NE(GameOverlay, nullptr);
		if (!Case.bOverlay)
		{
			EXPECT_EQ(*GameOverlay, nullptr);
			continue;
		}
		const AGameHUD* HUD = Play.Controller->GetHUD<AGameHUD>();
		ASSERT_NE(HUD, nullptr);
		ASSERT_NE(HUD->GetKreshOverlay(), nullptr);
		// Identity matters: a second overlay of the same class would take the player's updates
		// without being the one the HUD holds.
		EXPECT_EQ(*GameOverlay, HUD->GetKreshOverlay());
		const UWidgetTree* Tree = HUD->GetKreshOverlay()->WidgetTree;
		EXPECT_EQ(Tree->FindWidget<UProgressBar>(FName(TEXT("HealthProgressBar")))->GetPercent(), Case.Health);
		// The health bar follows its attribute, 0.4 in the worn case, while the stamina bar reads
		// 1 there with the attribute at 40.
		EXPECT_EQ(Tree->FindWidget<UProgressBar>(FName(TEXT("StaminaProgressBar")))->GetPercent(), 1.f);
	}
}
