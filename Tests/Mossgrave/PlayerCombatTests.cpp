// The player's fighting moves as a player makes them: keys through the enhanced input to the light combo,
// the heavy and air attacks, the dodge and the parry, with content's montages ending each move; what the
// moves raise to content, the stamina they spend and the montages they play.
#include "Characters/AttributeComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "CorePrinters.h"
#include "Enemy/Enemy.h"
#include "HitTargets.h"
#include "PlayerCombatProbe.h"
#include "PlayerPlay.h"
#include "WeaponArena.h"
#include <gtest/gtest.h>
#include <limits>

namespace
{
	const FName NAME_Montage(TEXT("Montage"));
	const FName NAME_ProgressBar(TEXT("ProgressBar"));

	// References, not copies: copying would read the EKeys members during static initialisation,
	// and the order of that between source files is not defined.
	const FKey& LightKey = EKeys::LeftMouseButton;
	const FKey& HeavyKey = EKeys::RightMouseButton;
	const FKey& DodgeKey = EKeys::LeftShift;
	const FKey& ParryKey = EKeys::F;

	const TCHAR* const StaminaShown = TEXT("PlayStaminaAnimation");
	const TCHAR* const NoStamina = TEXT("NostaminaSound");

	// Play as the combat player of "/Game/PlayerTests/Combat/": its mapping context puts the four moves on
	// keys, its montages carry the sections, end each attack with AttackEnd and each dodge with
	// TurnOnCollision, and its HUD has the overlay. An enemy stands in a far corner, out of sight, for the
	// player to target.
	struct FCombatPlay
	{
		FPlayerPlay Play;
		ACombatPlayerProbe* Player = nullptr;
		AEnemy* Enemy = nullptr;

		// StartPlay is given a callback that puts the enemy into the world; the player's pawn is
		// fetched once StartPlay has returned. Both pointers start as null, so a test asserts
		// IsReady before it uses them.
		FCombatPlay()
		{
			Play.StartPlay(LoadClass<UObject>(nullptr, TEXT("/Game/PlayerTests/Combat/BP_CombatGameMode.BP_CombatGameMode_C")),
				[this](UWorld& World) { Enemy = World.SpawnActor<AEnemy>(FVector(4500.0, 4500.0, 100.0), FRotator(0.0, 45.0, 0.0)); });
			Player = Play.GetPawn<ACombatPlayerProbe>();
		}

		bool IsReady() const { return Player && Enemy && Player->AttributesSlot(); }

		void Tap(const FKey& Key) { Play.TapKey(Key); }

		// Targets the enemy, left with this much health and its hit flag.
		void TargetEnemy(float Health, bool bShouldGetHit = true)
		{
			Enemy->bshouldGetHit = bShouldGetHit;
			(*PropertyOf<UAttributeComponent*>(Enemy, TEXT("Attributes")))->SetHealthValue(Health);
			// The target slot is written directly, so the enemy counts as the target although it
			// stands thousands of units away.
			Player->Target() = Enemy;
		}

		float Stamina() const { return Player->AttributesSlot()->GetStamina(); }

		// A mark is the number of records so far. Records are appended, so the same number is the
		// index of the first one that comes later; take the mark just before the action to be
		// tested.
		int32 MontageMark() const { return Play.World.GetEvents().CountOfCategory(NAME_Montage); }

		// The montage records from the mark on.
		TArray<FString> MontageRecordsSince(int32 Mark) const
		{
			const TArray<FGameEventRecord> Records = Play.World.GetEvents().GetRecordsOfCategory(NAME_Montage);
			TArray<FString> Texts;
			for (int32 Index = Mark; Index < Records.Num(); ++Index)
			{
				Texts.Add(Records[Index].Text);
			}
			return Texts;
		}

		// What the moves started from the mark on: plays and jumps to sections, not the notifies and ends of
		// the montages already playing.
		TArray<FString> MontagesSince(int32 Mark) const
		{
			return MontageRecordsSince(Mark).FilterByPredicate(
				[](const FString& Text) { return Text.StartsWith(TEXT("Play ")) || Text.StartsWith(TEXT("Section ")); });
		}

		// The sections jumped to from the mark on, as "AM_Combo Attack1".
		TArray<FString> SectionsSince(int32 Mark) const
		{
			TArray<FString> Sections;
			for (const FString& Text : MontagesSince(Mark))
			{
				if (Text.StartsWith(TEXT("Section ")))
				{
					// Drops the eight characters of "Section ", so "Section AM_Combo Attack1"
					// becomes "AM_Combo Attack1".
					Sections.Add(Text.RightChop(8));
				}
			}
			return Sections;
		}

		TArray<FString> StaminaBarSince(int32 Mark) const
		{
			const TArray<FGameEventRecord> Records = Play.World.GetEvents().GetRecordsOfCategory(NAME_ProgressBar);
			TArray<FString> Texts;
			// The mark counts the records of the other progress bars too, so the index runs over
			// the unfiltered list and the stamina filter comes after it. Filtering first would
			// shift the positions and lose records.
			for (int32 Index = Mark; Index < Records.Num(); ++Index)
			{
				if (Records[Index].Text.StartsWith(TEXT("StaminaProgressBar")))
				{
					Texts.Add(Records[Index].Text);
				}
			}
			return Texts;
		}

		int32 BarMark() const { return Play.World.GetEvents().CountOfCategory(NAME_ProgressBar); }

		ECollisionResponse MeshToWorldDynamic() const { return Player->GetMesh()->GetCollisionResponseToChannel(ECC_WorldDynamic); }
	};

	TArray<FString> Strings(std::initializer_list<const TCHAR*> Texts)
	{
		// Copies the texts, so pointers into temporary FStrings may be passed as long as the call
		// is in the same expression.
		TArray<FString> Result;
		for (const TCHAR* Text : Texts)
		{
			Result.Add(Text);
		}
		return Result;
	}

	// A single section played, one of the montage's list.
	::testing::AssertionResult PlayedOneOf(const TArray<FString>& Sections, const TCHAR* Montage, std::initializer_list<const TCHAR*> Names)
	{
		// For moves that may play either of several sections: the check accepts any listed one,
		// but exactly one has to have been played. With none or two, or a section of another
		// montage, the failure message lists what was played.
		if (Sections.Num() == 1)
		{
			for (const TCHAR* Name : Names)
			{
				if (Sections[0] == FString::Printf(TEXT("%s %s"), Montage, Name))
				{
					return ::testing::AssertionSuccess();
				}
			}
		}
		::testing::AssertionResult Failure = ::testing::AssertionFailure() << "played";
		for (const FString& Section : Sections)
		{
			Failure << " \"" << TCHAR_TO_UTF8(*Section) << "\"";
		}
		return Failure << ", not one section of " << TCHAR_TO_UTF8(Montage);
	}
}

// The combo has four steps and then starts over: iAttackNumber goes 0, 1, 2, 3 and back to 0, and
// the fifth tap shows the wrap by playing Attack1 again. The fourth step plays the section named
// Attack5 and raises the damage from 10 to 30. The target's 60 health is exactly twice that 30,
// which is the limit for slow motion. Having a target also decides which of the two combo montages
// is used.
TEST(PlayerCombat, FourLightAttacksEachAfterAttackEndRunTheComboWhoseFinisherHitsHardAndChecksForSlowMotion)
{
	const struct
	{
		const char* Label;
		bool bTarget;
		const TCHAR* Montage;
		TArray<FString> Raised;
	} Cases[] = {
		{"toward an enemy one finisher from death", true, TEXT("AM_Combo"), Strings({TEXT("SlowMo at 30.0")})},
		{"without a target", false, TEXT("AM_ComboNoMotion"), {}},
	};
	const TCHAR* const Steps[] = {TEXT("Attack1"), TEXT("Attack2"), TEXT("Attack3"), TEXT("Attack5"), TEXT("Attack1")};
	const float Damage[] = {10.f, 10.f, 10.f, 30.f, 10.f};
	const int32 NextStep[] = {1, 2, 3, 0, 1};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		FCombatPlay Combat;
		ASSERT_TRUE(Combat.IsReady());
		ACombatPlayerProbe* Player = Combat.Player;
		if (Case.bTarget)
		{
			Combat.TargetEnemy(60.f);
		}
		for (int32 Attack = 0; Attack < 5; ++Attack)
		{
			SCOPED_TRACE(Attack + 1);
			const int32 Mark = Combat.MontageMark();
			Combat.Tap(LightKey);
			EXPECT_EQ(Combat.SectionsSince(Mark), Strings({*FString::Printf(TEXT("%s %s"), Case.Montage, Steps[Attack])}));
			EXPECT_EQ(Player->AttackDamage, Damage[Attack]);
			EXPECT_EQ(Player->iAttackNumber, NextStep[Attack]);
			EXPECT_EQ(Player->State(), EActionState::EAS_Attacking);
			EXPECT_TRUE(Player->bDoubleAttack);
			EXPECT_FALSE(Player->bCanQuickAttack);
			// The count stays at its finisher value in the fifth attack, as the light attack that
			// starts the next round raises nothing more.
			EXPECT_EQ(Player->Raised.Num(), Attack < 3 ? 0 : Case.Raised.Num()) << "only the finisher checks";

			// The montage's AttackEnd closes the window.
			Combat.Play.World.StepSeconds(0.5);
			EXPECT_FALSE(Player->bDoubleAttack);
			EXPECT_TRUE(Player->bCanQuickAttack);
			// The finisher's 30 does not carry over: AttackEnd puts the damage back to 10.
			EXPECT_EQ(Player->AttackDamage, 10.f);
			EXPECT_EQ(Player->State(), EActionState::EAS_Unoccupied);
		}
		EXPECT_EQ(Player->Raised, Case.Raised);
	}
}

// bDoubleAttack marks the window between the start of an attack and AttackEnd, and it outranks the
// flags that open the gate. The first part meets it in real play; the loop then sets it by hand in
// each state, together with the quick attack and stumble flags, which let an attack through
// elsewhere. A refused tap has to leave the step, the stamina, the state and the quick attack as
// they were.
TEST(PlayerCombat, NoAttackStartsBeforeAttackEndWhateverTheStateOrTheFlagsThatOtherwiseLetOneThrough)
{
	FCombatPlay Combat;
	ASSERT_TRUE(Combat.IsReady());
	ACombatPlayerProbe* Player = Combat.Player;

	Combat.Tap(LightKey);
	int32 Mark = Combat.MontageMark();
	Combat.Tap(LightKey);
	Combat.Tap(HeavyKey);
	EXPECT_EQ(Combat.MontagesSince(Mark), TArray<FString>()) << "in the first attack's window";
	EXPECT_EQ(Player->iAttackNumber, 1);
	EXPECT_EQ(Combat.Stamina(), 100.f);
	EXPECT_EQ(Player->Raised, TArray<FString>());
	// Past the whole montage, whose later sections end attacks too.
	Combat.Play.World.StepSeconds(2.5);

	for (const EActionState State : {EActionState::EAS_Unoccupied, EActionState::EAS_HitReaction, EActionState::EAS_Attacking,
			 EActionState::EAS_EquippingWeapon, EActionState::EAS_Dodge, EActionState::EAS_Parry, EActionState::EAS_Dead})
	{
		SCOPED_TRACE(static_cast<int32>(State));
		// The state is written directly, past the moves that would normally set it, so that even
		// EAS_Dead can be tried with the same player.
		Player->State() = State;
		Player->bDoubleAttack = true;
		Player->bCanQuickAttack = true;
		Player->bIsStumbling = true;
		Mark = Combat.MontageMark();
		Combat.Tap(LightKey);
		Combat.Tap(HeavyKey);
		EXPECT_EQ(Combat.MontagesSince(Mark), TArray<FString>());
		EXPECT_EQ(Player->State(), State);
		EXPECT_TRUE(Player->bCanQuickAttack);
		EXPECT_EQ(Player->iAttackNumber, 1);
		EXPECT_EQ(Combat.Stamina(), 100.f);
		EXPECT_EQ(Player->Raised, TArray<FString>());
	}
}

// Death, bShouldNotMove, a parry stumble and missing attributes each refuse an attack even when
// the state is unoccupied. A busy state refuses it as well, but there bCanQuickAttack or
// bIsStumbling opens the way again. Each case gets a fresh player for the light and for the heavy
// key, so no flag is left over from the run before.
TEST(PlayerCombat, TheAttackGateRefusesTheDeadTheHeldAndTheParryStumblingAndBusyStatesWithoutAQuickAttackOrAStumble)
{
	const struct
	{
		const char* Label;
		TFunction<void(ACombatPlayerProbe&)> Set;
		bool bAttacks;
	} Cases[] = {
		{"unoccupied", [](ACombatPlayerProbe&) {}, true},
		{"dead", [](ACombatPlayerProbe& Player) { Player.bDead = true; }, false},
		{"told not to move", [](ACombatPlayerProbe& Player) { Player.bShouldNotMove = true; }, false},
		{"stumbling from a parry", [](ACombatPlayerProbe& Player) { Player.bParryStumble = true; }, false},
		{"without attributes", [](ACombatPlayerProbe& Player) { Player.AttributesSlot() = nullptr; }, false},
		{"in a hit reaction", [](ACombatPlayerProbe& Player) { Player.State() = EActionState::EAS_HitReaction; }, false},
		{"equipping", [](ACombatPlayerProbe& Player) { Player.State() = EActionState::EAS_EquippingWeapon; }, false},
		{"in a hit reaction with a quick attack",
			[](ACombatPlayerProbe& Player) {
				Player.State() = EActionState::EAS_HitReaction;
				Player.bCanQuickAttack = true;
			},
			true},
		{"dodging while stumbling",
			[](ACombatPlayerProbe& Player) {
				Player.State() = EActionState::EAS_Dodge;
				Player.bIsStumbling = true;
			},
			true},
	};
	for (const auto& Case : Cases)
	{
		for (const FKey& Key : {LightKey, HeavyKey})
		{
			SCOPED_TRACE(Case.Label);
			SCOPED_TRACE(TCHAR_TO_UTF8(*Key.ToString()));
			FCombatPlay Combat;
			ASSERT_TRUE(Combat.IsReady());
			// Kept here because one case empties the slot: the stamina can then still be read, and
			// the slot is filled again before the play is torn down.
			UAttributeComponent* Attributes = Combat.Player->AttributesSlot();
			Case.Set(*Combat.Player);
			const int32 Mark = Combat.MontageMark();
			Combat.Tap(Key);
			EXPECT_EQ(Combat.SectionsSince(Mark).Num(), Case.bAttacks ? 1 : 0);
			EXPECT_EQ(Combat.Player->bDoubleAttack, Case.bAttacks);
			EXPECT_EQ(Combat.Player->State() == EActionState::EAS_Attacking, Case.bAttacks);
			EXPECT_FALSE(Combat.Player->bCanQuickAttack && Case.bAttacks);
			if (Key == HeavyKey)
			{
				// The heavy attack costs 25 of the full 100. The one event raised is the stamina
				// display, as there is no target to check for slow motion.
				EXPECT_EQ(Attributes->GetStamina(), Case.bAttacks ? 75.f : 100.f);
				EXPECT_EQ(Combat.Player->Raised.Num(), Case.bAttacks ? 1 : 0) << "the gate comes before the stamina";
			}
			Combat.Player->AttributesSlot() = Attributes;
		}
	}
}

// The parry sets bCanQuickAttack, which lets a light attack follow from the parry state. The dodge
// clears it, even when AttackEnd had set it, and then bIsStumbling is the way through. The combo
// step lives on across these moves, so the second accepted attack plays Attack2.
TEST(PlayerCombat, ALightAttackFollowsAParryAtOnceButADodgeOnlyWhenTheCharacterStumbles)
{
	FCombatPlay Combat;
	ASSERT_TRUE(Combat.IsReady());
	ACombatPlayerProbe* Player = Combat.Player;

	Combat.Tap(ParryKey);
	ASSERT_EQ(Player->State(), EActionState::EAS_Parry);
	int32 Mark = Combat.MontageMark();
	Combat.Tap(LightKey);
	EXPECT_EQ(Combat.SectionsSince(Mark), Strings({TEXT("AM_ComboNoMotion Attack1")}));
	EXPECT_FALSE(Player->bCanQuickAttack);
	Combat.Play.World.StepSeconds(0.5);
	ASSERT_TRUE(Player->bCanQuickAttack) << "AttackEnd left it set";

	Combat.Tap(DodgeKey);
	ASSERT_EQ(Player->State(), EActionState::EAS_Dodge);
	Mark = Combat.MontageMark();
	Combat.Tap(LightKey);
	EXPECT_EQ(Combat.MontagesSince(Mark), TArray<FString>()) << "the dodge took the quick attack away";
	EXPECT_EQ(Player->State(), EActionState::EAS_Dodge);

	Player->bIsStumbling = true;
	Combat.Tap(LightKey);
	EXPECT_EQ(Combat.SectionsSince(Mark), Strings({TEXT("AM_ComboNoMotion Attack2")}));
	EXPECT_EQ(Player->State(), EActionState::EAS_Attacking);
}

// A step out of range is let through as an attack that plays nothing. From above 3 the step goes
// to 0, so the second tap plays Attack1; from below it counts up by one, -2 to -1 to 0, so the
// third tap does. The largest int32 is among the cases because adding one to it would overflow.
TEST(PlayerCombat, ComboStepsOutsideZeroToThreePlayNothingAndFindTheirWayBackToTheFirst)
{
	const struct
	{
		const char* Label;
		int32 Start;
		// The step after each attack; the last attack plays "Attack1".
		TArray<int32> Steps;
	} Cases[] = {
		{"just above", 4, {0, 1}},
		{"far above", 1000, {0, 1}},
		{"the largest", std::numeric_limits<int32>::max(), {0, 1}},
		{"below", -2, {-1, 0, 1}},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		FCombatPlay Combat;
		ASSERT_TRUE(Combat.IsReady());
		ACombatPlayerProbe* Player = Combat.Player;
		Player->iAttackNumber = Case.Start;
		for (int32 Attack = 0; Attack < Case.Steps.Num(); ++Attack)
		{
			SCOPED_TRACE(Attack + 1);
			const bool bLast = Attack == Case.Steps.Num() - 1;
			const int32 Mark = Combat.MontageMark();
			Combat.Tap(LightKey);
			EXPECT_EQ(Combat.SectionsSince(Mark), bLast ? Strings({TEXT("AM_ComboNoMotion Attack1")}) : TArray<FString>());
			EXPECT_EQ(Player->iAttackNumber, Case.Steps[Attack]);
			// Nothing plays, yet the attack is under way with the light damage until content ends it.
			EXPECT_EQ(Player->State(), EActionState::EAS_Attacking);
			EXPECT_TRUE(Player->bDoubleAttack);
			EXPECT_EQ(Player->AttackDamage, 10.f);
			// No montage is playing that could send AttackEnd, so the test ends the attack itself;
			// otherwise bDoubleAttack would refuse the next tap.
			Player->AttackEnd();
		}
	}
}

// For the heavy attack the stamina goes 50, 25, 0 and for the dodge 30, 15, 0, so having exactly
// the cost left is enough. The bar gets the stamina divided by 100: 25 shows as 0.25. The third
// tap finds 0 and raises the stamina display and the refusal sound, with no change to montage,
// bar, state, flags or mesh collision.
TEST(PlayerCombat, HeavyAttackAndDodgeSpendTheirCostDownToZeroShowingStaminaEachTimeAndShortOfItOnlySoundTheRefusal)
{
	const struct
	{
		const char* Label;
		const FKey& Key;
		float Cost;
		const TCHAR* Montage;
		const TCHAR* Section;
		const TCHAR* OtherSection;
	} Cases[] = {
		{"heavy attack", HeavyKey, 25.f, TEXT("AM_HeavyNoMotion"), TEXT("Slam"), TEXT("Sweep")},
		{"dodge", DodgeKey, 15.f, TEXT("AM_Dodge"), TEXT("DodgeLeft"), TEXT("DodgeRight")},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		FCombatPlay Combat;
		ASSERT_TRUE(Combat.IsReady());
		ACombatPlayerProbe* Player = Combat.Player;
		Player->AttributesSlot()->SetStaminaValue(2.f * Case.Cost);

		// Twice, the second time with exactly the cost left.
		for (const float Left : {Case.Cost, 0.f})
		{
			SCOPED_TRACE(Left);
			const int32 Mark = Combat.MontageMark();
			const int32 BarMark = Combat.BarMark();
			Combat.Tap(Case.Key);
			EXPECT_TRUE(PlayedOneOf(Combat.SectionsSince(Mark), Case.Montage, {Case.Section, Case.OtherSection}));
			EXPECT_EQ(Combat.Stamina(), Left);
			EXPECT_EQ(Combat.StaminaBarSince(BarMark), Strings({*FString::Printf(TEXT("StaminaProgressBar %s"), *FString::SanitizeFloat(Left / 100.f))}));
			// The move's own end, then content lets the next dodge start.
			Combat.Play.World.StepSeconds(0.5);
			ASSERT_EQ(Player->State(), EActionState::EAS_Unoccupied);
			Player->bDodged = false;
		}
		EXPECT_EQ(Player->Raised, Strings({StaminaShown, StaminaShown}));

		const bool bQuickAttack = Player->bCanQuickAttack;
		const int32 Mark = Combat.MontageMark();
		const int32 BarMark = Combat.BarMark();
		Combat.Tap(Case.Key);
		// The first two displays come from the moves that were paid for; the third comes with the
		// refusal and is followed by the sound.
		EXPECT_EQ(Player->Raised, Strings({StaminaShown, StaminaShown, StaminaShown, NoStamina}));
		EXPECT_EQ(Combat.MontagesSince(Mark), TArray<FString>());
		EXPECT_EQ(Combat.StaminaBarSince(BarMark), TArray<FString>());
		EXPECT_EQ(Combat.Stamina(), 0.f);
		EXPECT_EQ(Player->State(), EActionState::EAS_Unoccupied);
		EXPECT_FALSE(Player->bDoubleAttack);
		EXPECT_FALSE(Player->bDodged);
		EXPECT_EQ(Player->bCanQuickAttack, bQuickAttack);
		EXPECT_EQ(Combat.MeshToWorldDynamic(), ECR_Overlap);
	}
}

TEST(PlayerCombat, ShortOfStaminaByAFractionIsShort)
{
	for (const FKey& Key : {HeavyKey, DodgeKey})
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(*Key.ToString()));
		FCombatPlay Combat;
		ASSERT_TRUE(Combat.IsReady());
		const float Cost = Key == HeavyKey ? 25.f : 15.f;
		Combat.Player->AttributesSlot()->SetStaminaValue(Cost - 0.01f);
		const int32 Mark = Combat.MontageMark();
		Combat.Tap(Key);
		EXPECT_EQ(Combat.Player->Raised, Strings({StaminaShown, NoStamina}));
		EXPECT_EQ(Combat.MontagesSince(Mark), TArray<FString>());
		EXPECT_FLOAT_EQ(Combat.Stamina(), Cost - 0.01f);
	}
}

// Rum turns the light 10 into 20 and the heavy 30 into 60, but slow motion is still judged on the
// plain 30: an enemy with 60 health gets it, one with 100 does not, although twice the doubled
// damage would be 120. The light attack raises nothing even at 20 health. A heavy attack in the
// air keeps to AM_Great instead of the air montage, and a parry leaves the damage alone.
TEST(PlayerCombat, RumDoublesTheDamageOnTheGreatMontageHoldsTheComboAndJudgesSlowMotionOnThePlainHeavyDamage)
{
	const struct
	{
		const char* Label;
		const FKey& Key;
		bool bTarget;
		float EnemyHealth;
		bool bInAir;
		const TCHAR* Section;
		float Damage;
		TArray<FString> Raised;
	} Cases[] = {
		{"light, toward an enemy near death", LightKey, true, 20.f, false, TEXT("AM_Great LightAttack"), 20.f, {}},
		{"light without a target", LightKey, false, 0.f, false, TEXT("AM_Great LightNoMotion"), 20.f, {}},
		{"heavy, toward an enemy one plain heavy from death", HeavyKey, true, 60.f, false, TEXT("AM_Great HeavyAttack"), 60.f,
			Strings({StaminaShown, TEXT("SlowMo at 30.0")})},
		{"heavy, toward an enemy one doubled heavy from death", HeavyKey, true, 100.f, false, TEXT("AM_Great HeavyAttack"), 60.f,
			Strings({StaminaShown})},
		{"heavy without a target", HeavyKey, false, 0.f, false, TEXT("AM_Great HeavyNoMotion"), 60.f, Strings({StaminaShown})},
		{"heavy in the air", HeavyKey, false, 0.f, true, TEXT("AM_Great HeavyNoMotion"), 60.f, Strings({StaminaShown})},
		{"parry", ParryKey, true, 100.f, false, TEXT("AM_Great Parry"), 10.f, {}},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		FCombatPlay Combat;
		ASSERT_TRUE(Combat.IsReady());
		ACombatPlayerProbe* Player = Combat.Player;
		if (Case.bTarget)
		{
			Combat.TargetEnemy(Case.EnemyHealth);
		}
		Player->PickupState = EPickupState::EPS_RUM;
		Player->IsInAir = Case.bInAir;
		// A known starting value, so that the parry case can show it unchanged at 10.
		Player->AttackDamage = 10.f;
		// The finisher's step: the rum attack neither plays it nor moves on from it.
		Player->iAttackNumber = 3;
		const int32 Mark = Combat.MontageMark();
		Combat.Tap(Case.Key);
		EXPECT_EQ(Combat.SectionsSince(Mark), Strings({Case.Section}));
		EXPECT_EQ(Player->AttackDamage, Case.Damage);
		EXPECT_EQ(Player->iAttackNumber, 3);
		EXPECT_EQ(Player->Raised, Case.Raised);
		EXPECT_EQ(Combat.Stamina(), Case.Key == HeavyKey ? 75.f : 100.f);
	}
}

// The heavy attack does 30, so the limit is 60 health inclusive: 60 passes and 60.5 does not. The
// target must also be an AEnemy with its hit flag set. With another actor that takes hits, or with
// no target, the attack goes ahead without slow motion.
TEST(PlayerCombat, SlowMotionOnlyForAnEnemyTargetThatMayBeHitAndHasAtMostTwiceTheDamageLeft)
{
	enum class ETarget
	{
		Enemy,
		NoEnemy,
		None
	};
	const struct
	{
		const char* Label;
		ETarget Target;
		bool bShouldGetHit;
		float Health;
		bool bSlowMo;
	} Cases[] = {
		{"exactly twice the damage left", ETarget::Enemy, true, 60.f, true},
		{"a little more than twice", ETarget::Enemy, true, 60.5f, false},
		{"one point left", ETarget::Enemy, true, 1.f, true},
		{"full health", ETarget::Enemy, true, 100.f, false},
		{"one point left but not to be hit", ETarget::Enemy, false, 1.f, false},
		{"an actor that takes hits but is no enemy", ETarget::NoEnemy, true, 0.f, false},
		{"no target", ETarget::None, true, 0.f, false},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		FCombatPlay Combat;
		ASSERT_TRUE(Combat.IsReady());
		switch (Case.Target)
		{
		case ETarget::Enemy:
			Combat.TargetEnemy(Case.Health, Case.bShouldGetHit);
			break;
		case ETarget::NoEnemy:
			Combat.Player->Target() = Combat.Play.World->SpawnActor<AHitRecorder>(FVector(300.0, 0.0, 100.0), FRotator::ZeroRotator);
			ASSERT_NE(Combat.Player->Target(), nullptr);
			break;
		case ETarget::None:
			break;
		}
		Combat.Tap(HeavyKey);
		// The attack itself has to go ahead in each case, or a missing event would prove nothing.
		ASSERT_EQ(Combat.Player->State(), EActionState::EAS_Attacking);
		EXPECT_EQ(Combat.Player->Raised, Case.bSlowMo ? Strings({StaminaShown, TEXT("SlowMo at 30.0")}) : Strings({StaminaShown}));
	}
}

// IsInAir sends the heavy key to the air montage, at the heavy attack's damage of 30 and cost of
// 25. A target makes no difference to the montage here, just to the slow-motion check, which 60
// health exactly meets. The refused parry leaves the quick attack flag unset, so the heavy attack
// that follows starts from the unoccupied state.
TEST(PlayerCombat, InTheAirTheHeavyAttackIsTheAirAttackWithOrWithoutATargetAndTheParryIsRefused)
{
	for (const bool bTarget : {true, false})
	{
		SCOPED_TRACE(bTarget ? "toward an enemy near death" : "without a target");
		FCombatPlay Combat;
		ASSERT_TRUE(Combat.IsReady());
		ACombatPlayerProbe* Player = Combat.Player;
		if (bTarget)
		{
			Combat.TargetEnemy(60.f);
		}
		Player->IsInAir = true;

		int32 Mark = Combat.MontageMark();
		Combat.Tap(ParryKey);
		EXPECT_EQ(Combat.MontagesSince(Mark), TArray<FString>());
		EXPECT_EQ(Player->State(), EActionState::EAS_Unoccupied);
		EXPECT_FALSE(Player->bCanQuickAttack);

		Combat.Tap(HeavyKey);
		EXPECT_TRUE(PlayedOneOf(Combat.SectionsSince(Mark), TEXT("AM_Air"), {TEXT("AirSlash"), TEXT("AirDive")}));
		EXPECT_EQ(Player->AttackDamage, 30.f);
		EXPECT_EQ(Player->State(), EActionState::EAS_Attacking);
		EXPECT_EQ(Combat.Stamina(), 75.f);
		EXPECT_EQ(Player->Raised, bTarget ? Strings({StaminaShown, TEXT("SlowMo at 30.0")}) : Strings({StaminaShown}));
	}
}

// A dodge is undone in two parts. TurnOnCollision gives back the mesh response and the state but
// leaves bDodged set, so content has to clear that flag before another dodge can start. The
// stamina shows which taps counted: 100 at first, 85 after the first dodge, still 85 after two
// refused taps and 70 after the last one.
TEST(PlayerCombat, ADodgeSwitchesTheMeshOffWorldDynamicObjectsUntilContentTurnsItOnAndNoOtherStartsUntilContentClearsBDodged)
{
	FCombatPlay Combat;
	ASSERT_TRUE(Combat.IsReady());
	ACombatPlayerProbe* Player = Combat.Player;
	// These three are set to the opposite of what the dodge should leave, so that each reset can
	// be seen.
	Player->RotatesToTarget() = true;
	Player->bCanQuickAttack = true;
	Player->bIsStumbling = true;
	ASSERT_EQ(Combat.MeshToWorldDynamic(), ECR_Overlap);

	int32 Mark = Combat.MontageMark();
	Combat.Tap(DodgeKey);
	EXPECT_TRUE(PlayedOneOf(Combat.SectionsSince(Mark), TEXT("AM_Dodge"), {TEXT("DodgeLeft"), TEXT("DodgeRight")}));
	EXPECT_EQ(Combat.MeshToWorldDynamic(), ECR_Ignore);
	EXPECT_EQ(Player->GetMesh()->GetCollisionResponseToChannel(ECC_Visibility), ECR_Block) << "enemy weapons still find it";
	EXPECT_TRUE(Player->bDodged);
	EXPECT_EQ(Player->State(), EActionState::EAS_Dodge);
	EXPECT_FALSE(Player->RotatesToTarget());
	EXPECT_FALSE(Player->bCanQuickAttack);
	EXPECT_FALSE(Player->bIsStumbling);
	EXPECT_EQ(Combat.Stamina(), 85.f);

	Mark = Combat.MontageMark();
	Combat.Tap(DodgeKey);
	EXPECT_EQ(Combat.MontagesSince(Mark), TArray<FString>()) << "during the dodge";
	// The montage's TurnOnCollision.
	Combat.Play.World.StepSeconds(0.5);
	EXPECT_EQ(Combat.MeshToWorldDynamic(), ECR_Overlap);
	EXPECT_EQ(Player->State(), EActionState::EAS_Unoccupied);
	EXPECT_TRUE(Player->bDodged);
	Mark = Combat.MontageMark();
	Combat.Tap(DodgeKey);
	EXPECT_EQ(Combat.MontagesSince(Mark), TArray<FString>()) << "after it, until content clears bDodged";
	EXPECT_EQ(Combat.Stamina(), 85.f);

	Player->bDodged = false;
	Combat.Tap(DodgeKey);
	EXPECT_TRUE(PlayedOneOf(Combat.SectionsSince(Mark), TEXT("AM_Dodge"), {TEXT("DodgeLeft"), TEXT("DodgeRight")}));
	EXPECT_EQ(Combat.Stamina(), 70.f);
}

// The dodge has a looser gate than an attack: bShouldNotMove, a parry stumble, being in the air
// and an open attack window do not stop it. The "dodging" case passes because just the state is
// set; bDodged, which a real dodge sets as well, is what blocks a repeat.
TEST(PlayerCombat, ADodgeCutsIntoAttacksAndParriesEvenInTheAirButNotIntoAHitReactionAnEquipOrDeath)
{
	const struct
	{
		const char* Label;
		TFunction<void(ACombatPlayerProbe&)> Set;
		bool bDodges;
	} Cases[] = {
		{"attacking", [](ACombatPlayerProbe& Player) { Player.State() = EActionState::EAS_Attacking; Player.bDoubleAttack = true; }, true},
		{"dodging", [](ACombatPlayerProbe& Player) { Player.State() = EActionState::EAS_Dodge; }, true},
		{"parrying", [](ACombatPlayerProbe& Player) { Player.State() = EActionState::EAS_Parry; }, true},
		{"held, parry-stumbling and in the air",
			[](ACombatPlayerProbe& Player) {
				Player.bShouldNotMove = true;
				Player.bParryStumble = true;
				Player.IsInAir = true;
			},
			true},
		{"in a hit reaction", [](ACombatPlayerProbe& Player) { Player.State() = EActionState::EAS_HitReaction; }, false},
		{"equipping", [](ACombatPlayerProbe& Player) { Player.State() = EActionState::EAS_EquippingWeapon; }, false},
		{"in the dead state", [](ACombatPlayerProbe& Player) { Player.State() = EActionState::EAS_Dead; }, false},
		{"dead", [](ACombatPlayerProbe& Player) { Player.bDead = true; }, false},
		{"without attributes", [](ACombatPlayerProbe& Player) { Player.AttributesSlot() = nullptr; }, false},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		FCombatPlay Combat;
		ASSERT_TRUE(Combat.IsReady());
		UAttributeComponent* Attributes = Combat.Player->AttributesSlot();
		Case.Set(*Combat.Player);
		// Taken after the case's setup, so that a refusal is checked against the state the case
		// put in place.
		const EActionState Before = Combat.Player->State();
		const int32 Mark = Combat.MontageMark();
		Combat.Tap(DodgeKey);
		EXPECT_EQ(Combat.SectionsSince(Mark).Num(), Case.bDodges ? 1 : 0);
		EXPECT_EQ(Combat.Player->bDodged, Case.bDodges);
		EXPECT_EQ(Combat.Player->State(), Case.bDodges ? EActionState::EAS_Dodge : Before);
		EXPECT_EQ(Combat.MeshToWorldDynamic(), Case.bDodges ? ECR_Ignore : ECR_Overlap);
		EXPECT_EQ(Attributes->GetStamina(), Case.bDodges ? 85.f : 100.f);
		EXPECT_EQ(Combat.Player->Raised.Num(), Case.bDodges ? 1 : 0);
		Combat.Player->AttributesSlot() = Attributes;
	}
}

// Stamina is set to zero first, to show that a parry neither needs it nor raises the stamina
// events. The parry also clears a stumble and sets bCanQuickAttack, which opens the gate for an
// attack but not for a second parry while the first is under way.
TEST(PlayerCombat, AParryNeedsNoStaminaTurnsTowardTheTargetAndLetsAnAttackFollowButNotASecondParry)
{
	FCombatPlay Combat;
	ASSERT_TRUE(Combat.IsReady());
	ACombatPlayerProbe* Player = Combat.Player;
	Player->AttributesSlot()->SetStaminaValue(0.f);
	Player->bIsStumbling = true;

	int32 Mark = Combat.MontageMark();
	Combat.Tap(ParryKey);
	EXPECT_TRUE(PlayedOneOf(Combat.SectionsSince(Mark), TEXT("AM_Parry"), {TEXT("ParryHigh"), TEXT("ParryLow")}));
	EXPECT_EQ(Player->State(), EActionState::EAS_Parry);
	EXPECT_TRUE(Player->RotatesToTarget());
	EXPECT_TRUE(Player->bCanQuickAttack);
	EXPECT_FALSE(Player->bIsStumbling);
	EXPECT_EQ(Player->Raised, TArray<FString>());

	Mark = Combat.MontageMark();
	Combat.Tap(ParryKey);
	EXPECT_EQ(Combat.MontagesSince(Mark), TArray<FString>());
}

// Unlike the dodge, a parry gets the player out of a hit reaction, but it is refused under
// bShouldNotMove and in a parry stumble, which a dodge ignores.
TEST(PlayerCombat, AParryCutsIntoAttacksDodgesAndHitReactionsButNotIntoDeathHoldingOrAParryStumble)
{
	const struct
	{
		const char* Label;
		TFunction<void(ACombatPlayerProbe&)> Set;
		bool bParries;
	} Cases[] = {
		{"in an attack's window", [](ACombatPlayerProbe& Player) { Player.State() = EActionState::EAS_Attacking; Player.bDoubleAttack = true; }, true},
		{"after a dodge", [](ACombatPlayerProbe& Player) { Player.State() = EActionState::EAS_Dodge; Player.bDodged = true; }, true},
		{"in a hit reaction", [](ACombatPlayerProbe& Player) { Player.State() = EActionState::EAS_HitReaction; }, true},
		{"dead", [](ACombatPlayerProbe& Player) { Player.bDead = true; }, false},
		{"told not to move", [](ACombatPlayerProbe& Player) { Player.bShouldNotMove = true; }, false},
		{"stumbling from a parry", [](ACombatPlayerProbe& Player) { Player.bParryStumble = true; }, false},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		FCombatPlay Combat;
		ASSERT_TRUE(Combat.IsReady());
		Case.Set(*Combat.Player);
		const EActionState Before = Combat.Player->State();
		const int32 Mark = Combat.MontageMark();
		Combat.Tap(ParryKey);
		EXPECT_EQ(Combat.SectionsSince(Mark).Num(), Case.bParries ? 1 : 0);
		EXPECT_EQ(Combat.Player->State(), Case.bParries ? EActionState::EAS_Parry : Before);
		EXPECT_EQ(Combat.Player->bCanQuickAttack, Case.bParries);
	}
}

// A light attack sets bAttackInterupt and starts a reset time. If the flag has been cleared when
// that time is up, the step goes back to 0; if it is still set, the step stays. A new light
// attack, with rum too, starts the time afresh. Counting the steps below, the first check comes
// 0.65 seconds after the second attack and 1.15 after the first, whose own reset would have shown
// by then; the second check, at 0.75, finds the reset done.
TEST(PlayerCombat, TheComboFallsBackToItsFirstStepOnlyWhenContentClearedTheInterruptBeforeTheLastLightAttacksResetTime)
{
	const struct
	{
		const char* Label;
		bool bRum;
		bool bClear;
		int32 Step;
	} Cases[] = {
		{"interrupt cleared", false, true, 0},
		{"interrupt kept", false, false, 2},
		{"interrupt cleared after a rum attack", true, true, 0},
		{"interrupt kept after a rum attack", true, false, 1},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		FCombatPlay Combat;
		ASSERT_TRUE(Combat.IsReady());
		ACombatPlayerProbe* Player = Combat.Player;
		FTestWorld& World = Combat.Play.World;

		// A first attack, whose reset the second one replaces.
		Combat.Tap(LightKey);
		World.StepSeconds(0.5);
		Player->PickupState = Case.bRum ? EPickupState::EPS_RUM : EPickupState::EPS_None;
		Player->bAttackInterupt = false;
		Combat.Tap(LightKey);
		ASSERT_TRUE(Player->bAttackInterupt);
		// A rum attack does not advance the combo, so the step is 1 there and 2 after two plain
		// attacks.
		const int32 Step = Player->iAttackNumber;
		ASSERT_EQ(Step, Case.bRum ? 1 : 2);
		World.StepSeconds(0.1);
		Player->bAttackInterupt = !Case.bClear;

		// Past the first attack's reset time, short of the second's.
		World.StepSeconds(0.55);
		EXPECT_EQ(Player->iAttackNumber, Step);
		World.StepSeconds(0.1);
		EXPECT_EQ(Player->iAttackNumber, Case.Step);
	}
}

// PlayReactMotnage stops the playing montage before it starts its own, so the records come in the
// order stop, interrupted end, play, section. It also has to close the attack window itself,
// because the stopped montage no longer gets to its AttackEnd and a bDoubleAttack left set would
// refuse further attacks. The combo step is kept, so the next light attack plays Attack2.
TEST(PlayerCombat, TheScriptedHitReactionStopsEveryMontagePlaysTheFrontReactionAndFreesTheNextAttack)
{
	FCombatPlay Combat;
	ASSERT_TRUE(Combat.IsReady());
	ACombatPlayerProbe* Player = Combat.Player;
	Combat.Tap(LightKey);
	ASSERT_TRUE(Player->bDoubleAttack);

	int32 Mark = Combat.MontageMark();
	Player->PlayReactMotnage();
	EXPECT_EQ(Combat.MontageRecordsSince(Mark), Strings({TEXT("Stop AM_ComboNoMotion blend-out 0.25"), TEXT("End AM_ComboNoMotion interrupted"),
											  TEXT("Play AM_HitReact rate 1.0"), TEXT("Section AM_HitReact FromFront")}));
	EXPECT_EQ(Player->State(), EActionState::EAS_Unoccupied);
	EXPECT_FALSE(Player->bDoubleAttack);

	Mark = Combat.MontageMark();
	Combat.Tap(LightKey);
	EXPECT_EQ(Combat.SectionsSince(Mark), Strings({TEXT("AM_ComboNoMotion Attack2")}));

	// From a dodge, with no montage playing.
	Combat.Play.World.StepSeconds(2.0);
	// Written by hand, without a dodge montage, to show that the reaction frees the state even
	// when there is nothing to stop.
	Player->State() = EActionState::EAS_Dodge;
	Mark = Combat.MontageMark();
	Player->PlayReactMotnage();
	EXPECT_EQ(Combat.SectionsSince(Mark), Strings({TEXT("AM_HitReact FromFront")}));
	EXPECT_EQ(Player->State(), EActionState::EAS_Unoccupied);
}
