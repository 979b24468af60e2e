// The player's damage intake from real weapon hits and from content's bombs and splashes, its hit reaction,
// the setters and respawn clean-up, and what its tick keeps up: the heal while hits are off, the drunken
// stumble, facing the target, stamina regeneration.
#include "Characters/AttributeComponent.h"
#include "CorePrinters.h"
#include "DrinkerPlay.h"
#include "DrinkerProbe.h"
#include "HUD/HUDOverlay.h"
#include "Items/Weapon.h"
#include "Kismet/GameplayStatics.h"
#include "PickupReceivers.h"
#include "WeaponArena.h"
#include "WeaponTargets.h"
#include <gtest/gtest.h>

namespace
{
	// These name the record categories the tests ask for. Records leaves out lines of categories
	// not passed, so a test pins only the traffic it is about.
	const FName NAME_Event(TEXT("Event"));
	const FName NAME_ProgressBar(TEXT("ProgressBar"));
	const FName NAME_Sound(TEXT("Sound"));
	const FName NAME_Montage(TEXT("Montage"));
	const FName NAME_Particles(TEXT("Particles"));

	// Where the enemy wielder starts, behind the player (who faces +X), and how far its blade swings:
	// through the player and on.
	constexpr double WielderX = -300.0;
	constexpr double SwingToX = 0.0;

	float Health(const FDrinkerPlay& Drinker)
	{
		return Drinker.Attributes().GetHealth();
	}
}

// Each case lets a weapon hit, a bomb and a splash follow one another on the same player, so every
// expected health is the remainder of the one before. With beer: 100 - 6.25 = 93.75 after the hit,
// 91.25 after the bomb, 78.75 after the splash.
TEST(PlayerDamage, BeerCutsWeaponHitsByItsRateAndBombsAndSplashesByAFixedHalf)
{
	struct FCase
	{
		const char* Label;
		EPickupState State;
		float Hit;
		float Bomb;
		float Splash;
	};
	// Beer is the odd row: the 25 of the hit falls to a quarter, 6.25, while the bomb's 5 and the
	// splash's 25 fall to half, 2.5 and 12.5. Vodka and rum repeat the sober numbers to show that
	// they protect from nothing.
	const FCase Cases[] = {
		{"no drink", EPickupState::EPS_None, 25.f, 5.f, 25.f},
		{"beer", EPickupState::EPS_Beer, 6.25f, 2.5f, 12.5f},
		{"vodka", EPickupState::EPS_Vodka, 25.f, 5.f, 25.f},
		{"rum", EPickupState::EPS_RUM, 25.f, 5.f, 25.f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		// A fresh drinker for each case brings health back to 100; damage carried over from the
		// row before would upset every remainder below.
		FDrinkerPlay Drinker;
		ASSERT_NE(Drinker.Player, nullptr);
		AWielderDummy* Wielder = Drinker.SpawnEnemyWielder(WielderX);
		Drinker.Player->PickupState = Case.State;
		// Mark comes after the set-up, because Records returns only what was logged since. Set-up
		// lines would otherwise stand in front of the expected ones.
		Drinker.Mark();

		Drinker.Strike(*Wielder, SwingToX);
		const float AfterHit = 100.f - Case.Hit;
		// Exact comparison of floats holds here because the amounts are multiples of a quarter,
		// which binary floats represent without rounding. A new row with, say, 0.1 in it could
		// need a tolerance.
		EXPECT_EQ(Health(Drinker), AfterHit);
		EXPECT_EQ(Drinker.Records({NAME_Event}),
			(TArray<FString>{FString(TEXT("Event TakeDamage ")) + FString::SanitizeFloat(Case.Hit), TEXT("Event PlayHealthAnimation")}))
			<< "the damage as applied is returned";

		Drinker.Player->BombDamage();
		EXPECT_EQ(Health(Drinker), AfterHit - Case.Bomb);
		Drinker.Player->SplashDamage();
		EXPECT_EQ(Health(Drinker), AfterHit - Case.Bomb - Case.Splash);
		// Asking for the events above did not use up the log: the bar line of the weapon hit is
		// still here, ahead of those of the bomb and the splash. The bar takes a fraction, so
		// 93.75 health shows as 0.9375.
		EXPECT_EQ(Drinker.Records({NAME_ProgressBar}),
			(TArray<FString>{FString(TEXT("ProgressBar HealthProgressBar ")) + FString::SanitizeFloat(AfterHit / 100.f),
				FString(TEXT("ProgressBar HealthProgressBar ")) + FString::SanitizeFloat((AfterHit - Case.Bomb) / 100.f),
				FString(TEXT("ProgressBar HealthProgressBar ")) + FString::SanitizeFloat((AfterHit - Case.Bomb - Case.Splash) / 100.f)}));
	}
}

TEST(PlayerDamage, HealthAtZeroStaysThereAndNothingNativeReactsToIt)
{
	FDrinkerPlay Drinker;
	ASSERT_NE(Drinker.Player, nullptr);
	AWielderDummy* Wielder = Drinker.SpawnEnemyWielder(WielderX);
	// More than the full 100, so that an unclamped subtraction would show as -50.
	Wielder->AttackDamage = 150.f;
	Drinker.Strike(*Wielder, SwingToX);
	EXPECT_EQ(Health(Drinker), 0.f);
	Drinker.Strike(*Wielder, SwingToX);
	Drinker.Player->SplashDamage();
	// A few ticks after the last blow give the player's own tick the chance to refill health or to
	// declare a death, neither of which is expected.
	Drinker.Play.World.Step(5);
	EXPECT_EQ(Health(Drinker), 0.f);
	EXPECT_FALSE(Drinker.Player->bDead) << "death is content's";
}

// Damage and the reset of the time dilation are expected in all three cases. The reaction is all
// or nothing: it either plays in full and clears the combo and dodge flags, or leaves every one of
// them as it was.
TEST(PlayerDamage, AHitResetsTheTimeDilationAndReactsUnlessDeadOrWithoutHitParticles)
{
	enum class EIgnored
	{
		No,
		Dead,
		NoHitParticles,
	};
	const struct
	{
		const char* Label;
		EIgnored Ignored;
	} Cases[] = {{"reacts", EIgnored::No}, {"dead", EIgnored::Dead}, {"no hit particles", EIgnored::NoHitParticles}};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		FDrinkerPlay Drinker;
		ADrinkerProbe* Player = Drinker.Player;
		ASSERT_NE(Player, nullptr);
		AWielderDummy* Wielder = Drinker.SpawnEnemyWielder(WielderX);
		Player->bDead = Case.Ignored == EIgnored::Dead;
		if (Case.Ignored == EIgnored::NoHitParticles)
		{
			// Without this asset more is lost than the particles: sound, health animation, montage
			// and the clearing of the flags are skipped as well, as if the player were dead.
			Player->HitParticles = nullptr;
		}
		// Mid-combo, slowed down by content, after a dodge.
		Player->iAttackNumber = 2;
		Player->bAttackInterupt = true;
		Player->bDoubleAttack = true;
		Player->bDodged = true;
		Player->State() = EActionState::EAS_Attacking;
		// A quarter of normal speed makes the reset visible, since a dilation left at its default
		// of 1 would pass the check below without any reset.
		UGameplayStatics::SetGlobalTimeDilation(Player, 0.25f);
		Drinker.Mark();

		Drinker.Strike(*Wielder, SwingToX);
		EXPECT_EQ(UGameplayStatics::GetGlobalTimeDilation(Player), 1.f);
		EXPECT_EQ(Health(Drinker), 75.f) << "the damage comes before the hit";
		EXPECT_EQ(Player->State(), EActionState::EAS_Attacking) << "a hit leaves the action state alone";
		// Several categories in one call come back interleaved in the order they happened, with a
		// Sound between two Events, so the comparison below also fixes the sequence of the
		// reaction.
		const TArray<FString> Seen = Drinker.Records({NAME_Event, NAME_Sound, NAME_Montage, NAME_Particles});
		if (Case.Ignored != EIgnored::No)
		{
			EXPECT_EQ(Seen, TArray<FString>{TEXT("Event TakeDamage 25.0")});
			EXPECT_EQ(Player->iAttackNumber, 2);
			EXPECT_TRUE(Player->bAttackInterupt);
			EXPECT_TRUE(Player->bDoubleAttack);
			EXPECT_TRUE(Player->bDodged);
			continue;
		}
		// Struck from behind.
		EXPECT_EQ(Seen, (TArray<FString>{TEXT("Event TakeDamage 25.0"), TEXT("Sound S_Hit"), TEXT("Event PlayHealthAnimation"),
							TEXT("Montage Play AM_DrinkerHitReact rate 1.0"), TEXT("Montage Section AM_DrinkerHitReact FromBack"),
							TEXT("Particles P_Hit")}));
		// The next light attack is the combo's first, and a dodge may start again.
		EXPECT_EQ(Player->iAttackNumber, 0);
		EXPECT_FALSE(Player->bAttackInterupt);
		EXPECT_FALSE(Player->bDoubleAttack);
		EXPECT_FALSE(Player->bDodged);
	}
}

// The refill is a fixed 20 for each tick and is not scaled by the frame time, which is why three
// frame rates share one list. From 30 it goes 50, 70, 90, then 100 where 110 would pass the
// maximum, and stays there.
TEST(PlayerDamage, HealthRefillsByTwentyATickWhileHitsAreOffAtAnyFrameRate)
{
	const struct
	{
		const char* Label;
		float FramesPerSecond;
		bool bShouldgetHit;
		TArray<float> Healths;
	} Cases[] = {
		{"30 fps", 30.f, false, {50.f, 70.f, 90.f, 100.f, 100.f}},
		{"60 fps", 60.f, false, {50.f, 70.f, 90.f, 100.f, 100.f}},
		{"144 fps", 144.f, false, {50.f, 70.f, 90.f, 100.f, 100.f}},
		{"hits on: no refill", 60.f, true, {30.f, 30.f, 30.f, 30.f, 30.f}},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		// The constructor takes the length of a tick in seconds, so 144 frames per second is
		// passed as 1/144.
		FDrinkerPlay Drinker(1.f / Case.FramesPerSecond);
		ASSERT_NE(Drinker.Player, nullptr);
		AWielderDummy* Wielder = Drinker.SpawnEnemyWielder(WielderX);
		Wielder->AttackDamage = 70.f;
		Drinker.Player->bShouldgetHit = Case.bShouldgetHit;
		Drinker.Strike(*Wielder, SwingToX);
		// The expected lists count from exactly 30, so a refill that had already run would shift
		// them all; the assert ends the test there.
		ASSERT_EQ(Health(Drinker), 30.f) << "damage is taken while hits are off";
		Drinker.Mark();

		TArray<float> Healths;
		for (int32 Tick = 0; Tick < Case.Healths.Num(); ++Tick)
		{
			Drinker.Play.World.Step();
			Healths.Add(Health(Drinker));
		}
		EXPECT_EQ(Healths, Case.Healths);
		// The bar follows each change.
		TArray<FString> Bars;
		float Shown = 30.f;
		for (const float Each : Case.Healths)
		{
			// Only a change of health is expected to touch the bar. The refill gives four lines
			// (0.5, 0.7, 0.9, 1.0) and none for the last tick, where 100 stays 100; with hits on
			// there are none at all.
			if (Each != Shown)
			{
				Bars.Add(FString(TEXT("ProgressBar HealthProgressBar ")) + FString::SanitizeFloat(Each / 100.f));
				Shown = Each;
			}
		}
		EXPECT_EQ(Drinker.Records({NAME_ProgressBar}), Bars);
	}
}

TEST(PlayerDamage, SetHealthAndSetStaminaClampToTheirRangeAndNeedTheOverlay)
{
	const struct
	{
		const char* Label;
		float Value;
		bool bOverlay;
		float Result;
	} Cases[] = {
		{"within", 40.f, true, 40.f},
		{"above the maximum", 250.f, true, 100.f},
		{"below zero", -5.f, true, 0.f},
		{"without the overlay nothing is set", 40.f, false, 100.f},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		FDrinkerPlay Drinker;
		ASSERT_NE(Drinker.Player, nullptr);
		if (!Case.bOverlay)
		{
			// Overlay gives access to the player's own pointer, so this takes the overlay away
			// from a player who began play with one.
			Drinker.Overlay() = nullptr;
		}
		Drinker.Mark();
		Drinker.Player->SetHealth(Case.Value);
		Drinker.Player->SetStamina(Case.Value);
		EXPECT_EQ(Drinker.Attributes().GetHealth(), Case.Result);
		EXPECT_EQ(Drinker.Attributes().GetStamina(), Case.Result);
		TArray<FString> Bars;
		// No bar line is expected when the value stays at the starting 100. That covers the
		// missing overlay and also 250, which is clamped to the 100 already there.
		if (Case.Result != 100.f)
		{
			const FString Percent = FString::SanitizeFloat(Case.Result / 100.f);
			Bars = {TEXT("ProgressBar HealthProgressBar ") + Percent, TEXT("ProgressBar StaminaProgressBar ") + Percent};
		}
		EXPECT_EQ(Drinker.Records({NAME_ProgressBar}), Bars);
	}
}

TEST(PlayerDamage, RespawnPlayerDestroysTheWeaponInHandAndLeavesTheRestToContent)
{
	FDrinkerPlay Drinker;
	ASSERT_NE(Drinker.Player, nullptr);
	AWeapon* Weapon = Drinker.Player->EquippedWeapon;
	ASSERT_NE(Weapon, nullptr);

	Drinker.Player->RespawnPlayer();
	EXPECT_TRUE(Weapon->IsActorBeingDestroyed());
	EXPECT_EQ(Drinker.Player->EquippedWeapon, Weapon) << "the member is not cleared";
	// The member still points at the weapon destroyed above, so this second call checks that
	// respawning twice in a row is survived.
	Drinker.Player->RespawnPlayer();

	// A rum drunk before the weapon is collected takes the rum sword all the same.
	Drinker.Player->SetPickupAmmount(1.f, FString());
	// The key equips the rum sword although EquippedWeapon still holds the destroyed weapon; a
	// stale pointer must not stand in the way of a new one.
	Drinker.Tap(EKeys::Four);
	ASSERT_NE(Drinker.Player->EquippedWeapon, nullptr);
	EXPECT_EQ(Drinker.Player->EquippedWeapon->GetClass(), FPlayerPlay::ContentClass(TEXT("BP_RumSword")));

	Drinker.Player->EquippedWeapon = nullptr;
	// With no weapon at all the call must simply return; getting through it is the whole check.
	Drinker.Player->RespawnPlayer();
}

// The random stream itself is the witness. After reseeding, the next number drawn can equal the
// first of that seed only if the ticks in between took none, so the test sees an unwanted roll
// even where it would not have led to a stumble.
TEST(PlayerDamage, NeverStumblesOutsideAnIdleDrinkStateAndDrawsNothingThere)
{
	const struct
	{
		const char* Label;
		EPickupState State;
		EActionState Action;
		bool bIsStumbling;
	} Cases[] = {
		{"no drink", EPickupState::EPS_None, EActionState::EAS_Unoccupied, false},
		{"peanuts", EPickupState::EPS_Peanuts, EActionState::EAS_Unoccupied, false},
		{"vodka while attacking", EPickupState::EPS_Vodka, EActionState::EAS_Attacking, false},
		{"beer while dodging", EPickupState::EPS_Beer, EActionState::EAS_Dodge, false},
		{"rum while stumbling already", EPickupState::EPS_RUM, EActionState::EAS_Unoccupied, true},
	};
	constexpr int32 Seed = 501;
	FMath::RandInit(Seed);
	const int32 FirstDraw = FMath::Rand();
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		FDrinkerPlay Drinker;
		ASSERT_NE(Drinker.Player, nullptr);
		Drinker.Player->PickupState = Case.State;
		Drinker.Player->State() = Case.Action;
		Drinker.Player->bIsStumbling = Case.bIsStumbling;
		Drinker.Mark();

		// Reseeding comes last before the ticks, so draws made while the world was set up do not
		// count.
		FMath::RandInit(Seed);
		// At one chance in 501 a tick, 3000 ticks would bring about six stumbles if the state let
		// them through, so the flag and montage checks have something to catch too.
		Drinker.Play.World.Step(3000);
		EXPECT_EQ(FMath::Rand(), FirstDraw) << "no draw was made";
		EXPECT_EQ(Drinker.Player->bIsStumbling, Case.bIsStumbling);
		EXPECT_EQ(Drinker.Records({NAME_Montage}), TArray<FString>());
	}
}

TEST(PlayerDamage, StumblesAboutOnceInFiveHundredAndOneIdleTicksOfADrink)
{
	// Twenty times 501, which gives the expected count of 20 for each drink.
	constexpr int32 Ticks = 10020;
	int32 Total = 0;
	for (const EPickupState Drink : {EPickupState::EPS_Vodka, EPickupState::EPS_Beer, EPickupState::EPS_RUM})
	{
		SCOPED_TRACE(static_cast<int32>(Drink));
		FDrinkerPlay Drinker;
		ASSERT_NE(Drinker.Player, nullptr);
		Drinker.Player->PickupState = Drink;
		// A fixed seed makes the run repeatable, and adding the drink gives each of the three its
		// own sequence instead of the same one thrice.
		FMath::RandInit(0x5EED + static_cast<int32>(Drink));
		Drinker.Mark();

		int32 Stumbles = 0;
		for (int32 Tick = 0; Tick < Ticks; ++Tick)
		{
			Drinker.Play.World.Step();
			// A player who is already stumbling does not stumble again, so the flag has to be
			// cleared here. Left set, it would be counted on every later tick and no second
			// stumble could begin.
			if (Drinker.Player->bIsStumbling)
			{
				++Stumbles;
				// As a dodge, a parry or content would.
				Drinker.Player->bIsStumbling = false;
			}
		}
		// About 20 expected (60 in all); the bounds are some three deviations wide.
		EXPECT_GE(Stumbles, 6);
		EXPECT_LE(Stumbles, 36);
		Total += Stumbles;

		int32 Plays = 0;
		for (const FString& Line : Drinker.Records({NAME_Montage}))
		{
			if (Line.StartsWith(TEXT("Montage Section ")))
			{
				EXPECT_TRUE(Line == TEXT("Montage Section AM_DrinkerStumble Sway") || Line == TEXT("Montage Section AM_DrinkerStumble Totter"))
					<< TCHAR_TO_UTF8(*Line);
				++Plays;
			}
		}
		EXPECT_EQ(Plays, Stumbles) << "each stumble plays a section of the stumble montage";
		EXPECT_EQ(Drinker.Player->State(), EActionState::EAS_Unoccupied) << "stumbling leaves the action state alone";
	}
	// The sum is the sharper check. A rate half as high would give about 10 for each drink, inside
	// 6 to 36, but only about 30 in all, below this bound.
	EXPECT_GE(Total, 36);
	EXPECT_LE(Total, 84);
}

TEST(PlayerDamage, FacingTurnsTowardTheTargetWithoutEverTiltingThePlayer)
{
	const struct
	{
		const char* Label;
		FVector TargetOffset;
		bool bShouldRotate;
		double FirstYaw;
		double FinalYaw;
	} Cases[] = {
		{"a target high up to the left", FVector(0.0, 500.0, 800.0), true, 15.0, 90.0},
		{"a target far below to the right", FVector(0.0, -500.0, -900.0), true, -15.0, -90.0},
		{"no turning unless asked", FVector(0.0, 500.0, 800.0), false, 0.0, 0.0},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		FDrinkerPlay Drinker;
		ADrinkerProbe* Player = Drinker.Player;
		ASSERT_NE(Player, nullptr);
		APickupBystander* Target =
			Drinker.Play.World.Spawn<APickupBystander>(APickupBystander::StaticClass(), Player->GetActorLocation() + Case.TargetOffset);
		// The player starts tilted so that levelling shows: the first turning tick must bring
		// pitch and roll to zero at once, while yaw takes its time. When not asked to turn, the
		// player keeps the tilt.
		Player->SetActorRotation(FRotator(10.0, 0.0, 5.0));
		Player->Target() = Target;
		Player->ShouldRotate() = Case.bShouldRotate;

		// From yaw 0 toward the target's side at speed 10: a sixth of the way in a 60th of a second.
		Drinker.Play.World.Step();
		if (Case.bShouldRotate)
		{
			EXPECT_NEAR(Player->GetActorRotation().Yaw, Case.FirstYaw, 1e-3);
			EXPECT_EQ(Player->GetActorRotation().Pitch, 0.0);
			EXPECT_EQ(Player->GetActorRotation().Roll, 0.0);
		}
		else
		{
			EXPECT_TRUE(Player->GetActorRotation().Equals(FRotator(10.0, 0.0, 5.0), 1e-9)) << Player->GetActorRotation();
		}
		Drinker.Play.World.Step(120);
		// If every tick closes a sixth of what is left, 120 ticks leave 90 × (5/6)^120 degrees,
		// far below the tolerance.
		EXPECT_NEAR(Player->GetActorRotation().Yaw, Case.FinalYaw, 1e-2);
	}
}

TEST(PlayerDamage, StaminaRegeneratesToExactlyFullOnlyWithTheOverlayAndWhenContentAllowsIt)
{
	const struct
	{
		const char* Label;
		bool bOverlay;
		bool bShouldRegenStamina;
		float After;
	} Cases[] = {
		{"allowed", true, true, 100.f},
		{"not allowed", true, false, 99.f},
		{"without the overlay", false, true, 99.f},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		FDrinkerPlay Drinker;
		ADrinkerProbe* Player = Drinker.Player;
		ASSERT_NE(Player, nullptr);
		// This must come before the overlay is taken away, because SetStamina does nothing without
		// one and stamina would stay at 100.
		Player->SetStamina(99.f);
		Player->bShouldRegenStamina = Case.bShouldRegenStamina;
		if (!Case.bOverlay)
		{
			Drinker.Overlay() = nullptr;
		}
		Drinker.Mark();

		// 2 a second: half a second to the top, then nothing more.
		Drinker.Play.World.StepSeconds(0.25);
		if (Case.After == 100.f)
		{
			EXPECT_NEAR(Drinker.Attributes().GetStamina(), 99.5f, 1e-3f);
		}
		Drinker.Play.World.StepSeconds(1.0);
		// At 2 a second the 1.25 seconds would add 2.5 and reach 101.5, so the exact 100 shows the
		// clamp at the top.
		EXPECT_EQ(Drinker.Attributes().GetStamina(), Case.After);
		const TArray<FString> Bars = Drinker.Records({NAME_ProgressBar});
		if (Case.bOverlay && Case.bShouldRegenStamina)
		{
			// Last needs a non-empty array, hence the assert. Only the final line is compared, as
			// the number of lines before it depends on the number of ticks.
			ASSERT_FALSE(Bars.IsEmpty());
			EXPECT_EQ(Bars.Last(), TEXT("ProgressBar StaminaProgressBar 1.0"));
		}
		else
		{
			EXPECT_EQ(Bars, TArray<FString>());
		}
	}
}
