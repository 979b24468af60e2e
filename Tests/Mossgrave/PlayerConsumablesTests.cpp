// The player's consumables as a player uses them, through the drink keys, and its pickup receiver as real
// pickups reach it by overlap: the stock, the drink effects with their countdown and weapon swap, and what
// the overlay shows.
#include "Characters/AttributeComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "CorePrinters.h"
#include "DrinkerPlay.h"
#include "DrinkerProbe.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "HUD/HUDOverlay.h"
#include "Items/Item.h"
#include "Items/Pickups.h"
#include "Items/Weapon.h"
#include "WeaponArena.h"
#include <gtest/gtest.h>

namespace
{
	const FName NAME_Event(TEXT("Event"));
	const FName NAME_TextBlock(TEXT("TextBlock"));
	const FName NAME_ProgressBar(TEXT("ProgressBar"));
	const FName NAME_Sound(TEXT("Sound"));
	const FName NAME_Spawn(TEXT("Spawn"));
	const FName NAME_Destroy(TEXT("Destroy"));
	const FName NAME_Montage(TEXT("Montage"));

	// What a player sees and hears of the consumables, the countdown bar's every frame left out.
	TArray<FString> Shown(const FDrinkerPlay& Drinker)
	{
		// Only these five kinds of record are kept. Spawns and destroys are left out, so the tests
		// that care about them ask for them separately. The results are compared as whole arrays,
		// so order and repeats count as well as content.
		TArray<FString> Lines = Drinker.Records({NAME_Event, NAME_TextBlock, NAME_ProgressBar, NAME_Sound, NAME_Montage});
		// An effect in force moves this bar with the frames, so its lines would make the expected
		// lists depend on how many frames were stepped. LastCountDown reads it instead.
		Lines.RemoveAll([](const FString& Line) { return Line.StartsWith(TEXT("ProgressBar CountDownProgressBar")); });
		return Lines;
	}

	// The countdown bar's last value since the mark; -1 for none.
	float LastCountDown(const FDrinkerPlay& Drinker)
	{
		const TArray<FString> Lines = Drinker.Records({NAME_ProgressBar});
		// The search runs backwards so that the newest value wins. Split fails on lines of other
		// bars, such as health or stamina, and those are passed over.
		for (int32 Index = Lines.Num() - 1; Index >= 0; --Index)
		{
			FString Value;
			if (Lines[Index].Split(TEXT("ProgressBar CountDownProgressBar "), nullptr, &Value))
			{
				return FCString::Atof(*Value);
			}
		}
		// A running countdown shows a fraction between 0 and 1, so -1 can't be mistaken for a
		// reading. Tests use it to show that the bar has stopped.
		return -1.f;
	}

	// The four stock counts as one value, so that a single comparison also catches a change in a
	// count that should have stayed put. The cases fill it by position, so the field order
	// matters: {0, 1, 0, 0} is one vodka.
	struct FCounts
	{
		int32 Peanuts;
		int32 Vodka;
		int32 Beer;
		int32 Rum;

		bool operator==(const FCounts&) const = default;
	};

	// GoogleTest finds this operator through the argument's namespace and uses it to print named
	// counts when a comparison fails.
	std::ostream& operator<<(std::ostream& Stream, const FCounts& Counts)
	{
		return Stream << "peanuts " << Counts.Peanuts << ", vodka " << Counts.Vodka << ", beer " << Counts.Beer << ", rum " << Counts.Rum;
	}

	FCounts CountsOf(const FDrinkerPlay& Drinker)
	{
		const UAttributeComponent& Attributes = Drinker.Attributes();
		return {Attributes.GetPeanutsAmmount(), Attributes.GetVodkaAmmount(), Attributes.GetBeerAmmount(), Attributes.GetRumAmmount()};
	}

	// The tests meet two values here: 500 for the normal walk and 800 while vodka is in force.
	float WalkSpeed(const FDrinkerPlay& Drinker)
	{
		return Drinker.Player->GetCharacterMovement()->MaxWalkSpeed;
	}

	// Takes the asset's name without the class suffix. The spawn records carry that suffix, so the
	// class got for BP_RumSword appears there as BP_RumSword_C.
	UClass* Sword(const TCHAR* Asset)
	{
		return FPlayerPlay::ContentClass(Asset);
	}

	TArray<FString> Spawned(const FDrinkerPlay& Drinker)
	{
		return Drinker.Records({NAME_Spawn});
	}

	// Being held means more than being pointed to by EquippedWeapon: the root must hang from the
	// player's mesh at the right socket, and owner and instigator must both be the player. A null
	// weapon gives false, but any other must still have its root component, which an unequipped
	// sword no longer has.
	bool HeldAtTheSocket(const ADrinkerProbe& Player, const AWeapon* Weapon)
	{
		return Weapon && Weapon->GetRootComponent()->GetAttachParent() == Player.GetMesh() &&
			Weapon->GetRootComponent()->GetAttachSocketName() == FName(TEXT("Primary_Weapon")) && Weapon->GetOwner() == &Player &&
			Weapon->GetInstigator() == &Player;
	}

	// A real pickup of the type, spawned away from the player.
	APickups* PlacePickup(FDrinkerPlay& Drinker, const TCHAR* TypeOfPickup)
	{
		// The distance matters because the type is written only after the spawn. An overlap during
		// the spawn would reach the player before the pickup had its name.
		APickups* Pickup = Drinker.Play.World.Spawn<APickups>(APickups::StaticClass(), FVector(600.0, 0.0, 100.0));
		*PropertyOf<FString>(Pickup, TEXT("TypeOfPickup")) = TypeOfPickup;
		// The caller moves the pickup onto the player when it wants the overlap to happen.
		return Pickup;
	}

	// Maps a drink to the key that a player would press for it. The reference stays valid because
	// the EKeys entries are static objects.
	const FKey& DrinkKey(EPickupState Drink)
	{
		switch (Drink)
		{
		case EPickupState::EPS_Vodka:
			return EKeys::Two;
		case EPickupState::EPS_Beer:
			return EKeys::Three;
		// Rum is the drink meant here. Any other state would also end up on its key, so callers
		// pass one of the three drinks only.
		default:
			return EKeys::Four;
		}
	}
}

// Each case gets a new world and player, so counts start at zero and one pickup must give exactly
// one of its kind.
TEST(PlayerConsumables, CollectsAPickupThatOverlapsItCountingNamesWithoutRegardToCase)
{
	struct FCase
	{
		const char* Label;
		const TCHAR* TypeOfPickup;
		bool bPickupSound;
		FCounts Counts;
		TArray<FString> Shown;
	};
	// The expected lines also fix the order: sound first, then the count's text, then the
	// animation event. Sound and count are chosen separately, as "Cashews" shows: it adds to the
	// peanuts but plays S_Pickup, not the peanuts' own sound.
	const FCase Cases[] = {
		{"vodka", TEXT("Vodka"), true, {0, 1, 0, 0},
			{TEXT("Sound S_Pickup"), TEXT("TextBlock VodkaCount \"1\""), TEXT("Event PlayVodkaAnimation")}},
		{"vodka in other letter case", TEXT("vODKA"), true, {0, 1, 0, 0},
			{TEXT("Sound S_Pickup"), TEXT("TextBlock VodkaCount \"1\""), TEXT("Event PlayVodkaAnimation")}},
		{"rum", TEXT("Rum"), true, {0, 0, 0, 1}, {TEXT("Sound S_Pickup"), TEXT("TextBlock RumCount \"1\""), TEXT("Event PlayRumAnimation")}},
		{"beer", TEXT("BEER"), true, {0, 0, 1, 0}, {TEXT("Sound S_Pickup"), TEXT("TextBlock BeerCount \"1\""), TEXT("Event PlayBeerAnimation")}},
		{"beer without a pickup sound falls back on the peanuts' sound", TEXT("Beer"), false, {0, 0, 1, 0},
			{TEXT("Sound S_PeanutPickup"), TEXT("TextBlock BeerCount \"1\""), TEXT("Event PlayBeerAnimation")}},
		{"peanuts have their own sound", TEXT("Peanuts"), true, {1, 0, 0, 0},
			{TEXT("Sound S_PeanutPickup"), TEXT("TextBlock PeanutsCount \"1\""), TEXT("Event PlayPeanutAnimation")}},
		{"an unknown name counts as peanuts but is not \"Peanuts\"", TEXT("Cashews"), true, {1, 0, 0, 0},
			{TEXT("Sound S_Pickup"), TEXT("TextBlock PeanutsCount \"1\""), TEXT("Event PlayPeanutAnimation")}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		FDrinkerPlay Drinker;
		ASSERT_NE(Drinker.Player, nullptr);
		if (!Case.bPickupSound)
		{
			Drinker.Player->PickupSound = nullptr;
		}
		APickups* Pickup = PlacePickup(Drinker, Case.TypeOfPickup);
		// One frame passes before the mark, so that whatever the spawn and the first tick record
		// stays out of the comparison.
		Drinker.Play.World.Step();
		Drinker.Mark();

		// The move itself raises the overlap. No frame is stepped before the checks, so collecting
		// has to be complete when this call returns.
		Pickup->SetActorLocation(Drinker.Player->GetActorLocation());
		EXPECT_EQ(CountsOf(Drinker), Case.Counts);
		EXPECT_EQ(Shown(Drinker), Case.Shown);
		EXPECT_TRUE(Pickup->IsActorBeingDestroyed());
		EXPECT_EQ(Drinker.Records({NAME_Destroy}), TArray<FString>{TEXT("Destroy Pickups")});

		// The pickup's overlap ends as it goes: that call changes nothing.
		Drinker.Play.World.Step(2);
		EXPECT_EQ(CountsOf(Drinker), Case.Counts);
		EXPECT_EQ(Shown(Drinker), Case.Shown);
		EXPECT_EQ(Drinker.Player->PickupState, EPickupState::EPS_None) << "collecting is no drinking";
	}
}

TEST(PlayerConsumables, TheReceiverIgnoresCallsWithoutAPickupOrANameAndLeavesAnItemThatIsNoPickup)
{
	FDrinkerPlay Drinker;
	ASSERT_NE(Drinker.Player, nullptr);
	APickups* Pickup = PlacePickup(Drinker, TEXT("Rum"));
	// Placed on another axis than the pickup, so the two don't meet each other or the player. The
	// receiver is then reached only by the direct calls below.
	AItem* Item = Drinker.Play.World.Spawn<AItem>(AItem::StaticClass(), FVector(0.0, 600.0, 100.0));
	Drinker.Mark();

	// The three calls lack both pickup and name, then the pickup, then the name. Each alone must
	// be enough to leave the stock, the overlay and the pickup as they were.
	Drinker.Player->SetOverlappingPickup(nullptr, FString());
	Drinker.Player->SetOverlappingPickup(nullptr, TEXT("Rum"));
	Drinker.Player->SetOverlappingPickup(Pickup, FString());
	EXPECT_EQ(CountsOf(Drinker), (FCounts{0, 0, 0, 0}));
	EXPECT_EQ(Shown(Drinker), TArray<FString>());
	EXPECT_FALSE(Pickup->IsActorBeingDestroyed());

	// The count follows the name that is passed, not the class of the item, so a plain AItem named
	// "Rum" still adds one rum.
	Drinker.Player->SetOverlappingPickup(Item, TEXT("Rum"));
	EXPECT_EQ(CountsOf(Drinker), (FCounts{0, 0, 0, 1}));
	EXPECT_EQ(Shown(Drinker), (TArray<FString>{TEXT("Sound S_Pickup"), TEXT("TextBlock RumCount \"1\""), TEXT("Event PlayRumAnimation")}));
	EXPECT_FALSE(Item->IsActorBeingDestroyed()) << "only a pickup is destroyed";
}

// Key One is pressed once per case. A refusal must leave health and count unchanged and show
// nothing at all, hence the empty lists.
TEST(PlayerConsumables, PeanutsHealFiftyAndAreRefusedAtFullHealthWithoutPeanutsAndWhileBlocked)
{
	struct FCase
	{
		const char* Label;
		float Health;
		float Peanuts;
		bool bDead;
		bool bShouldNotMove;
		float HealthAfter;
		int32 PeanutsAfter;
		TArray<FString> Shown;
	};
	// A peanut adds 50 health, capped at 100: 40 becomes 90 and the bar shows 0.9, while 70 would
	// reach 120 and stops at 100 with the bar at 1.0. In both cases one peanut is spent, even
	// though the second heals only 30.
	const FCase Cases[] = {
		{"hurt", 40.f, 2.f, false, false, 90.f, 1,
			{TEXT("ProgressBar HealthProgressBar 0.9"), TEXT("Sound S_Heal"), TEXT("Event PlayHealthAnimation"), TEXT("TextBlock PeanutsCount \"1\"")}},
		{"healed up to the maximum", 70.f, 1.f, false, false, 100.f, 0,
			{TEXT("ProgressBar HealthProgressBar 1.0"), TEXT("Sound S_Heal"), TEXT("Event PlayHealthAnimation"), TEXT("TextBlock PeanutsCount \"0\"")}},
		{"at full health no peanut is used", 100.f, 2.f, false, false, 100.f, 2, {}},
		{"no peanuts", 40.f, 0.f, false, false, 40.f, 0, {}},
		{"a count below zero", 40.f, -3.f, false, false, 40.f, -3, {}},
		{"dead", 40.f, 2.f, true, false, 40.f, 2, {}},
		{"told not to move", 40.f, 2.f, false, true, 40.f, 2, {}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		FDrinkerPlay Drinker;
		ASSERT_NE(Drinker.Player, nullptr);
		Drinker.Player->SetHealth(Case.Health);
		// The amounts here are not -1, so this sets all four counts and not just the peanuts. Only
		// the peanuts matter, as no drink key is pressed.
		Drinker.Player->SetPickupAmmount(Case.Peanuts, TEXT("Peanuts"));
		Drinker.Player->bDead = Case.bDead;
		Drinker.Player->bShouldNotMove = Case.bShouldNotMove;
		// Setting the stock writes the count texts itself, so the mark has to come after the setup
		// or those lines would appear among the expected ones.
		Drinker.Mark();

		Drinker.Tap(EKeys::One);
		EXPECT_EQ(Drinker.Attributes().GetHealth(), Case.HealthAfter);
		EXPECT_EQ(Drinker.Attributes().GetPeanutsAmmount(), Case.PeanutsAfter);
		EXPECT_EQ(Shown(Drinker), Case.Shown);
		EXPECT_EQ(Drinker.Player->PickupState, EPickupState::EPS_None);
	}
}

TEST(PlayerConsumables, EachDrinkSpendsOneGivesStaminaAndHoldsItsEffectForTheCountdown)
{
	struct FCase
	{
		const char* Label;
		EPickupState Drink;
		const TCHAR* CountWidget;
		float WalkSpeed;
		FCounts Counts;
	};
	// All four counts start at 2, and just the one drunk falls to 1. Vodka alone changes the walk,
	// to 800; the other two leave it at 500.
	const FCase Cases[] = {
		{"vodka", EPickupState::EPS_Vodka, TEXT("VodkaCount"), 800.f, {2, 1, 2, 2}},
		{"beer", EPickupState::EPS_Beer, TEXT("BeerCount"), 500.f, {2, 2, 1, 2}},
		{"rum", EPickupState::EPS_RUM, TEXT("RumCount"), 500.f, {2, 2, 2, 1}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		FDrinkerPlay Drinker;
		ASSERT_NE(Drinker.Player, nullptr);
		Drinker.Player->SetPickupAmmount(2.f, FString());
		// Starting below the maximum leaves room for the gain: 50 plus 10 gives 60, which the bar
		// shows as 0.6.
		Drinker.Player->SetStamina(50.f);
		Drinker.Mark();

		Drinker.Tap(DrinkKey(Case.Drink));
		// The timer sound is stopped before it is started, even though no effect was running, so
		// the first drink records both events.
		TArray<FString> Expected = {TEXT("Event StopTimerSound"), TEXT("Event PlayTimerSound"), TEXT("ProgressBar StaminaProgressBar 0.6"),
			FString::Printf(TEXT("TextBlock %s \"1\""), Case.CountWidget)};
		// Only rum plays a montage, and its two lines come after the count's text.
		if (Case.Drink == EPickupState::EPS_RUM)
		{
			Expected.Append({TEXT("Montage Play AM_DrinkerGreat rate 1.0"), TEXT("Montage Section AM_DrinkerGreat PowerUp")});
		}
		EXPECT_EQ(Shown(Drinker), Expected);
		EXPECT_EQ(CountsOf(Drinker), Case.Counts);
		EXPECT_EQ(Drinker.Attributes().GetStamina(), 60.f);
		EXPECT_EQ(Drinker.Player->PickupState, Case.Drink);
		EXPECT_EQ(WalkSpeed(Drinker), Case.WalkSpeed);

		// The bar runs down with the frames; the effect ends with the drink's timer, 10 s after the drink.
		Drinker.Play.World.StepSeconds(5.0);
		// Five of the ten seconds are gone, so half the bar is left. The tolerance allows for time
		// advancing in whole frames.
		EXPECT_NEAR(LastCountDown(Drinker), 0.5f, 0.01f);
		// This brings the total to 9.9 s, just short of the end. The 0.2 s step that follows takes
		// it to 10.1 s, so the two checks close in on the limit from both sides.
		Drinker.Play.World.StepSeconds(4.9);
		EXPECT_EQ(Drinker.Player->PickupState, Case.Drink);
		Drinker.Play.World.StepSeconds(0.2);
		EXPECT_EQ(Drinker.Player->PickupState, EPickupState::EPS_None);
		EXPECT_EQ(WalkSpeed(Drinker), 500.f);
		// With a new mark, the -1 below means that not one of the ten frames moved the bar.
		Drinker.Mark();
		Drinker.Play.World.Step(10);
		EXPECT_EQ(LastCountDown(Drinker), -1.f) << "the countdown stops with the effect";
	}
}

TEST(PlayerConsumables, BeerWhileVodkaRunsRestoresTheWalkAndRestartsTheCountdown)
{
	FDrinkerPlay Drinker;
	ASSERT_NE(Drinker.Player, nullptr);
	Drinker.Player->SetPickupAmmount(1.f, FString());
	Drinker.Tap(EKeys::Two);
	ASSERT_EQ(WalkSpeed(Drinker), 800.f);
	Drinker.Play.World.StepSeconds(3.0);
	// The vodka has already raised stamina, so it is put back to 50 for the beer's own gain to
	// show as 0.6.
	Drinker.Player->SetStamina(50.f);
	Drinker.Mark();

	Drinker.Tap(EKeys::Three);
	EXPECT_EQ(Shown(Drinker), (TArray<FString>{TEXT("Event StopTimerSound"), TEXT("Event PlayTimerSound"),
								  TEXT("ProgressBar StaminaProgressBar 0.6"), TEXT("TextBlock BeerCount \"0\"")}));
	// Beer has no speed of its own. The walk is back at 500 because taking it ended the vodka's
	// effect.
	EXPECT_EQ(WalkSpeed(Drinker), 500.f);
	EXPECT_EQ(Drinker.Player->PickupState, EPickupState::EPS_Beer);
	// Without a restart the bar would stand near 0.7, as 3 of the vodka's 10 seconds had passed.
	EXPECT_GT(LastCountDown(Drinker), 0.99f);

	// The vodka's timer would have ended it 7 s from now.
	Drinker.Play.World.StepSeconds(9.8);
	// It is now 9.8 s after the beer but 12.8 s after the vodka. Had the vodka's timer survived,
	// it would have ended the beer's effect by now.
	EXPECT_EQ(Drinker.Player->PickupState, EPickupState::EPS_Beer);
	Drinker.Play.World.StepSeconds(0.3);
	EXPECT_EQ(Drinker.Player->PickupState, EPickupState::EPS_None);
}

// One function does two jobs, chosen by the amount: exactly -1 adds one of the named type, and any
// other number becomes the new count of all four.
TEST(PlayerConsumables, SetPickupAmmountAddsOneOfANamedTypeOrSetsAllFourTruncated)
{
	struct FCase
	{
		const char* Label;
		float Ammount;
		const TCHAR* Name;
		FCounts Counts;
		TArray<FString> Shown;
	};
	// Fractions are cut towards zero, so 2.7 gives 2 and -1.5 gives -1, not -2. The choice between
	// the two jobs is made before the cut; otherwise -1.5 would add one rum. When all four are
	// set, the overlay gets them in a fixed order: beer, peanuts, rum, vodka.
	const FCase Cases[] = {
		{"-1 adds one rum and shows only it", -1.f, TEXT("Rum"), {0, 0, 0, 1}, {TEXT("TextBlock RumCount \"1\"")}},
		{"-1 with a name in other letter case", -1.f, TEXT("bEEr"), {0, 0, 1, 0}, {TEXT("TextBlock BeerCount \"1\"")}},
		{"-1 with an unknown name adds peanuts", -1.f, TEXT("Cashews"), {1, 0, 0, 0}, {TEXT("TextBlock PeanutsCount \"1\"")}},
		{"2.7 sets all four to 2 whatever the name", 2.7f, TEXT("Rum"), {2, 2, 2, 2},
			{TEXT("TextBlock BeerCount \"2\""), TEXT("TextBlock PeanutsCount \"2\""), TEXT("TextBlock RumCount \"2\""),
				TEXT("TextBlock VodkaCount \"2\"")}},
		{"-1.5 is not -1: all four to -1", -1.5f, TEXT("Rum"), {-1, -1, -1, -1},
			{TEXT("TextBlock BeerCount \"-1\""), TEXT("TextBlock PeanutsCount \"-1\""), TEXT("TextBlock RumCount \"-1\""),
				TEXT("TextBlock VodkaCount \"-1\"")}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		FDrinkerPlay Drinker;
		ASSERT_NE(Drinker.Player, nullptr);
		Drinker.Mark();

		Drinker.Player->SetPickupAmmount(Case.Ammount, Case.Name);
		EXPECT_EQ(CountsOf(Drinker), Case.Counts);
		EXPECT_EQ(Shown(Drinker), Case.Shown) << "no sound and no event either";

		// Counts below one refuse every consumable.
		if (Case.Counts.Peanuts < 0)
		{
			// Health is lowered first because full health would also refuse the peanuts, and then
			// the count below zero would prove nothing.
			Drinker.Player->SetHealth(40.f);
			Drinker.Mark();
			for (const FKey& Key : {EKeys::One, EKeys::Two, EKeys::Three, EKeys::Four})
			{
				Drinker.Tap(Key);
			}
			EXPECT_EQ(Shown(Drinker), TArray<FString>());
			EXPECT_EQ(CountsOf(Drinker), Case.Counts);
			EXPECT_EQ(Drinker.Player->PickupState, EPickupState::EPS_None);
		}
	}
}

// Emptying the stock and ending an effect are separate: one vodka is drunk before the call, and
// its state, speed and full ten seconds must survive the loss of the two that were left.
TEST(PlayerConsumables, RemovePickupsShowsFourZerosAndTheRunningEffectGoesOnToItsEnd)
{
	FDrinkerPlay Drinker;
	ASSERT_NE(Drinker.Player, nullptr);
	Drinker.Player->SetPickupAmmount(3.f, FString());
	Drinker.Tap(EKeys::Two);
	Drinker.Mark();

	Drinker.Player->RemovePickups();
	EXPECT_EQ(CountsOf(Drinker), (FCounts{0, 0, 0, 0}));
	EXPECT_EQ(Shown(Drinker), (TArray<FString>{TEXT("TextBlock BeerCount \"0\""), TEXT("TextBlock PeanutsCount \"0\""),
								  TEXT("TextBlock RumCount \"0\""), TEXT("TextBlock VodkaCount \"0\"")}));
	EXPECT_EQ(Drinker.Player->PickupState, EPickupState::EPS_Vodka);
	EXPECT_EQ(WalkSpeed(Drinker), 800.f);
	// Together with the 0.3 s step below, this puts the end between 9.8 and 10.1 s after the
	// drink, the same span as without the call.
	Drinker.Play.World.StepSeconds(9.8);
	EXPECT_EQ(Drinker.Player->PickupState, EPickupState::EPS_Vodka);
	Drinker.Play.World.StepSeconds(0.3);
	EXPECT_EQ(Drinker.Player->PickupState, EPickupState::EPS_None);

	// The overlay is not needed to clear the stock, only to show it.
	Drinker.Player->SetPickupAmmount(3.f, FString());
	// Overlay() gives access to the player's own pointer, so this detaches the overlay. It has to
	// come after the stock is set, because SetPickupAmmount changes nothing without an overlay.
	Drinker.Overlay() = nullptr;
	Drinker.Mark();
	Drinker.Player->RemovePickups();
	EXPECT_EQ(CountsOf(Drinker), (FCounts{0, 0, 0, 0}));
	EXPECT_EQ(Shown(Drinker), TArray<FString>());
}

TEST(PlayerConsumables, RumSwapsInTheRumSwordAndItsEndPutsBackTheSwordOfTheLevel)
{
	const struct
	{
		const char* Label;
		bool bIsLevel2;
		const TCHAR* Normal;
	} Cases[] = {{"level 1", false, TEXT("BP_Sword")}, {"level 2", true, TEXT("BP_Level2Sword")}};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		FDrinkerPlay Drinker;
		ASSERT_NE(Drinker.Player, nullptr);
		AWeapon* Starting = Drinker.Player->EquippedWeapon;
		ASSERT_NE(Starting, nullptr);
		ASSERT_EQ(Starting->GetClass(), Sword(TEXT("BP_Sword")));
		// The flag is set after the player already holds its starting sword, so both cases begin
		// with BP_Sword. The level matters only when the effect ends and a normal sword is chosen.
		Drinker.Player->bIsLevel2 = Case.bIsLevel2;
		Drinker.Player->SetPickupAmmount(1.f, FString());
		Drinker.Mark();

		Drinker.Tap(EKeys::Four);
		// The pointer is kept because the swap at the end replaces EquippedWeapon, and the checks
		// below need the old rum sword too.
		AWeapon* Rum = Drinker.Player->EquippedWeapon;
		ASSERT_NE(Rum, nullptr);
		EXPECT_EQ(Rum->GetClass(), Sword(TEXT("BP_RumSword")));
		EXPECT_TRUE(HeldAtTheSocket(*Drinker.Player, Rum));
		EXPECT_EQ(Spawned(Drinker), TArray<FString>{TEXT("Spawn BP_RumSword_C")});
		EXPECT_EQ(Starting->GetRootComponent(), nullptr) << "the sword it held is unequipped";
		EXPECT_TRUE(Starting->IsActorBeingDestroyed()) << "and goes";
		EXPECT_EQ(Drinker.Player->PickupState, EPickupState::EPS_RUM);

		// The new mark leaves out the rum sword's spawn, so the single spawn expected next is that
		// of the level's sword.
		Drinker.Mark();
		Drinker.Play.World.StepSeconds(10.1);
		AWeapon* Normal = Drinker.Player->EquippedWeapon;
		ASSERT_NE(Normal, nullptr);
		EXPECT_EQ(Normal->GetClass(), Sword(Case.Normal));
		EXPECT_TRUE(HeldAtTheSocket(*Drinker.Player, Normal));
		EXPECT_EQ(Spawned(Drinker), TArray<FString>{FString::Printf(TEXT("Spawn %s_C"), Case.Normal)});
		EXPECT_EQ(Rum->GetRootComponent(), nullptr);
		EXPECT_TRUE(Rum->IsActorBeingDestroyed());
		int32 Weapons = 0;
		for (const AActor* Actor : Drinker.Play.World->GetActors())
		{
			// Null entries and swords already on their way out are skipped, so a sword that a swap
			// had dropped without destroying would raise the count above one.
			Weapons += Actor && Actor->IsA<AWeapon>() && !Actor->IsActorBeingDestroyed() ? 1 : 0;
		}
		EXPECT_EQ(Weapons, 1) << "only the sword in hand is left";
		EXPECT_EQ(Drinker.Player->PickupState, EPickupState::EPS_None);
	}
}

// Ending the old effect comes after the new sword is taken, and that order decides what is in
// hand. The state is still rum for the second countdown, but the sword is the normal one.
TEST(PlayerConsumables, RumWhileRumIsInForceHoldsTheNormalSwordForTheNewCountdownAndSwapsItForAFreshOne)
{
	FDrinkerPlay Drinker;
	ASSERT_NE(Drinker.Player, nullptr);
	Drinker.Player->SetPickupAmmount(2.f, FString());
	Drinker.Tap(EKeys::Four);
	Drinker.Play.World.StepSeconds(1.0);
	Drinker.Mark();

	// The second rum sword is taken, then the end of the first effect puts the normal one in its place.
	Drinker.Tap(EKeys::Four);
	EXPECT_EQ(Spawned(Drinker), (TArray<FString>{TEXT("Spawn BP_RumSword_C"), TEXT("Spawn BP_Sword_C")}));
	AWeapon* InHand = Drinker.Player->EquippedWeapon;
	ASSERT_NE(InHand, nullptr);
	EXPECT_EQ(InHand->GetClass(), Sword(TEXT("BP_Sword")));
	EXPECT_EQ(Drinker.Player->PickupState, EPickupState::EPS_RUM);
	EXPECT_EQ(Drinker.Attributes().GetRumAmmount(), 0);

	Drinker.Mark();
	Drinker.Play.World.StepSeconds(9.8);
	// By now 10.8 s have passed since the first rum, so a timer left over from it would have fired
	// and spawned a sword.
	EXPECT_EQ(Spawned(Drinker), TArray<FString>()) << "the first rum's timer was replaced";
	Drinker.Play.World.StepSeconds(0.3);
	EXPECT_EQ(Spawned(Drinker), TArray<FString>{TEXT("Spawn BP_Sword_C")});
	ASSERT_NE(Drinker.Player->EquippedWeapon, nullptr);
	// The class is the same but the actor is not: the end of the effect spawns a sword without
	// looking at whether a normal one is already held.
	EXPECT_NE(Drinker.Player->EquippedWeapon, InHand);
	EXPECT_EQ(Drinker.Player->EquippedWeapon->GetClass(), Sword(TEXT("BP_Sword")));
	EXPECT_EQ(Drinker.Player->PickupState, EPickupState::EPS_None);
}

TEST(PlayerConsumables, RumWithoutARumSwordEntryLeavesTheHandEmptyUntilTheEffectEnds)
{
	FDrinkerPlay Drinker;
	ASSERT_NE(Drinker.Player, nullptr);
	// Replaces the whole list of classes, so there is no entry for the rum sword or for the level
	// 2 sword. The starting sword is already in hand and isn't affected by this until the swap.
	Drinker.Player->WeaponClasses() = {Sword(TEXT("BP_Sword"))};
	Drinker.Player->SetPickupAmmount(1.f, FString());
	Drinker.Mark();

	Drinker.Tap(EKeys::Four);
	EXPECT_EQ(Drinker.Player->EquippedWeapon, nullptr);
	EXPECT_EQ(Spawned(Drinker), TArray<FString>());
	EXPECT_EQ(Drinker.Player->PickupState, EPickupState::EPS_RUM) << "the drink itself goes ahead";

	// The end of the effect looks for BP_Sword, which is still listed, so the hand is filled
	// again.
	Drinker.Play.World.StepSeconds(10.1);
	ASSERT_NE(Drinker.Player->EquippedWeapon, nullptr);
	EXPECT_EQ(Drinker.Player->EquippedWeapon->GetClass(), Sword(TEXT("BP_Sword")));

	// At level 2 the end has no entry to take either.
	Drinker.Player->bIsLevel2 = true;
	// The first drink used up the only rum, so the stock has to be refilled before the key can
	// work again.
	Drinker.Player->SetPickupAmmount(1.f, FString());
	Drinker.Tap(EKeys::Four);
	Drinker.Play.World.StepSeconds(10.1);
	// Rum emptied the hand as before, and this time its end finds no entry for BP_Level2Sword. The
	// state still returns to none, so the effect ends whether or not a sword was found.
	EXPECT_EQ(Drinker.Player->EquippedWeapon, nullptr);
	EXPECT_EQ(Drinker.Player->PickupState, EPickupState::EPS_None);
}

TEST(PlayerConsumables, ContentsEndPickupEndsTheEffectAtOnceAndTheTimerLaterFindsNothingToUndo)
{
	FDrinkerPlay Drinker;
	ASSERT_NE(Drinker.Player, nullptr);
	Drinker.Player->SetPickupAmmount(1.f, FString());
	Drinker.Tap(EKeys::Four);
	Drinker.Play.World.StepSeconds(2.0);
	Drinker.Mark();

	// Called directly, 2 s into the effect. The normal sword and the state come back within the
	// call, without waiting for a frame.
	Drinker.Player->EndPickup();
	EXPECT_EQ(Spawned(Drinker), TArray<FString>{TEXT("Spawn BP_Sword_C")});
	EXPECT_EQ(Drinker.Player->PickupState, EPickupState::EPS_None);
	EXPECT_EQ(Drinker.Records({NAME_Event}), TArray<FString>()) << "no timer sound is stopped";

	Drinker.Mark();
	// This carries the time to 11 s after the drink, past the moment at which the timer was due. A
	// second ending would show up as another sword spawned.
	Drinker.Play.World.StepSeconds(9.0);
	EXPECT_EQ(Spawned(Drinker), TArray<FString>());
	EXPECT_EQ(LastCountDown(Drinker), -1.f);
	EXPECT_EQ(Drinker.Player->EquippedWeapon->GetClass(), Sword(TEXT("BP_Sword")));
}

TEST(PlayerConsumables, NoConsumableIsCollectedOrUsedWhileDeadBlockedOrWithoutTheOverlay)
{
	enum class EBlock
	{
		Dead,
		NotMoving,
		NoOverlay,
	};
	const struct
	{
		const char* Label;
		EBlock Block;
	} Cases[] = {{"dead", EBlock::Dead}, {"told not to move", EBlock::NotMoving}, {"no overlay", EBlock::NoOverlay}};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		FDrinkerPlay Drinker;
		ASSERT_NE(Drinker.Player, nullptr);
		// Health below the maximum and one of everything in stock rule out the ordinary reasons
		// for refusal, so only the block can stop the keys.
		Drinker.Player->SetHealth(40.f);
		// The stock must be filled before the block is applied: without the overlay this call
		// would leave the counts at zero.
		Drinker.Player->SetPickupAmmount(1.f, FString());
		AWeapon* Starting = Drinker.Player->EquippedWeapon;
		Drinker.Player->bDead = Case.Block == EBlock::Dead;
		Drinker.Player->bShouldNotMove = Case.Block == EBlock::NotMoving;
		if (Case.Block == EBlock::NoOverlay)
		{
			Drinker.Overlay() = nullptr;
		}
		APickups* Pickup = PlacePickup(Drinker, TEXT("Beer"));
		Drinker.Mark();

		for (const FKey& Key : {EKeys::One, EKeys::Two, EKeys::Three, EKeys::Four})
		{
			Drinker.Tap(Key);
		}
		EXPECT_EQ(Drinker.Attributes().GetHealth(), 40.f);
		EXPECT_EQ(Drinker.Player->PickupState, EPickupState::EPS_None);
		EXPECT_EQ(Drinker.Player->EquippedWeapon, Starting);
		EXPECT_EQ(WalkSpeed(Drinker), 500.f);
		// Without the overlay, collecting and setting are tried as well as the keys. Adding one
		// rum would give 2 and setting would give 5 of each, so counts that stay at 1 show that
		// both calls were refused. The pickup isn't used up either.
		if (Case.Block == EBlock::NoOverlay)
		{
			Pickup->SetActorLocation(Drinker.Player->GetActorLocation());
			Drinker.Player->SetPickupAmmount(-1.f, TEXT("Rum"));
			Drinker.Player->SetPickupAmmount(5.f, TEXT("Rum"));
			EXPECT_FALSE(Pickup->IsActorBeingDestroyed());
		}
		EXPECT_EQ(CountsOf(Drinker), (FCounts{1, 1, 1, 1}));
		EXPECT_EQ(Shown(Drinker), TArray<FString>());
	}
}
