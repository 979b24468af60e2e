// The enemy struck by a real sword: health lost twice over, the hit reaction, death with its drops, what
// a dead enemy still does, and the wielders' weapon switch.
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Characters/AttributeComponent.h"
#include "Characters/TestCharacter.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "CorePrinters.h"
#include "Enemy/Enemy.h"
#include "EnemyArena.h"
#include "EnemyFixtures.h"
#include "EngineUtils.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Items/Pickups.h"
#include "Items/Weapon.h"
#include "Particles/ParticleSystem.h"
#include "Sound/SoundWave.h"
#include "UObject/WeakObjectPtr.h"
#include <gtest/gtest.h>

using namespace EnemyTest;

namespace
{
	// Content's set-up of the enemy in the duel: its montages, sound, particles, weapon and drop, and a sword
	// dealing 10 a hit.
	void Equip(FEnemyDuel& Duel)
	{
		// Every test that uses this helper calls it before BeginPlay, so the weapon class is
		// already in place when the enemy gets its weapon. The enemy itself is the outer of the
		// objects made here.
		AEnemyProbe* Enemy = Duel.Enemy;
		*PropertyOf<UAnimMontage*>(Enemy, TEXT("AttackMontage")) =
			MakeMontage(Enemy, TEXT("AM_EnemyAttack"), {TEXT("Attack1"), TEXT("Attack2"), TEXT("Attack3")}, 2.f);
		*PropertyOf<UAnimMontage*>(Enemy, TEXT("HitReactMontage")) =
			MakeMontage(Enemy, TEXT("AM_HitReact"), {TEXT("FromFront"), TEXT("FromBack"), TEXT("FromLeft"), TEXT("FromRight")}, 0.5f);
		*PropertyOf<UAnimMontage*>(Enemy, TEXT("DeathMontage")) = MakeMontage(Enemy, TEXT("AM_Death"), {TEXT("Death1"), TEXT("Death2")}, 5.f);
		*PropertyOf<TArray<FName>>(Enemy, TEXT("DeathMontageSections")) = {FName(TEXT("Death2"))};
		*PropertyOf<USoundBase*>(Enemy, TEXT("HitSound")) = NewObject<USoundWave>(Enemy, USoundWave::StaticClass(), FName(TEXT("S_EnemyHit")));
		Enemy->HitParticles = NewObject<UParticleSystem>(Enemy, UParticleSystem::StaticClass(), FName(TEXT("P_EnemyBlood")));
		*PropertyOf<TArray<TSubclassOf<AWeapon>>>(Enemy, TEXT("WeaponClass")) = {AWeapon::StaticClass()};
		// The array has a single class, so a death can drop nothing but APickups, and PickupsIn
		// finds every drop.
		Enemy->PickUpArray = {APickups::StaticClass()};
		// A hit costs the enemy twice this value: from 100 health, the first leaves 80 and the
		// second 60.
		Duel.Player->AttackDamage = 10.f;
	}

	// The enemy's own weapon, made small so that it touches nothing where it hangs.
	AWeapon* EnemyWeapon(FEnemyDuel& Duel)
	{
		// Call this only after BeginPlay, when the enemy holds its weapon. Before that the pointer
		// is not set, and the check below would stop the whole test run.
		AWeapon* Weapon = Duel.Enemy->EquippedWeapon;
		check(Weapon);
		Weapon->GetWeaponBox()->SetBoxExtent(FVector(5.0, 5.0, 5.0));
		return Weapon;
	}

	// The order of the result matters to the death test, which compares the drops with its
	// expected offsets index by index.
	TArray<APickups*> PickupsIn(UWorld* World)
	{
		TArray<APickups*> Found;
		for (TActorIterator<APickups> It(World); It; ++It)
		{
			Found.Add(*It);
		}
		return Found;
	}
}

TEST(EnemyDamage, ASwordHitTakesTwiceTheDamageAndTurnsTheEnemyOnTheAttacker)
{
	// Each pass builds its own duel, so health, records and montages start afresh for both values
	// of the flag.
	for (const bool bIsInvinsable : {false, true})
	{
		SCOPED_TRACE(bIsInvinsable ? "invinsable" : "normal");
		FEnemyDuel Duel;
		Equip(Duel);
		AEnemyProbe* Enemy = Duel.Enemy;
		Enemy->bIsInvinsable = bIsInvinsable;
		Duel.BeginPlay();
		AWeapon* Weapon = EnemyWeapon(Duel);
		EXPECT_EQ(BarFill(Enemy), 1.f);
		EXPECT_FALSE(IsBarVisible(Enemy));
		// The enemy is mid-swing when the sword strikes.
		CallWeaponSwitch(Enemy, ECollisionEnabled::QueryOnly);
		// The player is added after the switch because switching empties this list. Added earlier
		// it would be gone already, and the later check for an empty list would show nothing about
		// the hit.
		Weapon->IgnoreActors.Add(Duel.Player);

		Duel.Swing();
		// 100 - 2 * 10 = 80, which also gives the bar its fill of 80 / 100.
		EXPECT_EQ(Health(Enemy), 80.f);
		EXPECT_FLOAT_EQ(BarFill(Enemy), 0.8f);
		EXPECT_TRUE(IsBarVisible(Enemy));
		EXPECT_EQ(CombatTarget(Enemy), Duel.Player);
		EXPECT_EQ(State(Enemy), EEnemyState::EES_Attacking) << "the attacker is in reach";
		EXPECT_EQ(RecordsOf(Duel.World, TEXT("Sound"), Enemy), TArray<FString>{TEXT("S_EnemyHit")});
		EXPECT_EQ(RecordsOf(Duel.World, TEXT("Particles"), Enemy), TArray<FString>{TEXT("P_EnemyBlood")});
		const TArray<FVector> Impacts = RecordLocationsOf(Duel.World, TEXT("Sound"), Enemy);
		ASSERT_EQ(Impacts.Num(), 1);
		EXPECT_NEAR(Impacts[0].X, FEnemyDuel::EnemyX - 25.0, 0.5) << "where the blade met the body";
		// The locations are compared without a tolerance: sound and particles have to use the very
		// same impact point.
		EXPECT_EQ(RecordLocationsOf(Duel.World, TEXT("Particles"), Enemy), Impacts);
		const TArray<FString> HitReaction = {TEXT("Play AM_HitReact rate 1.0"), TEXT("Section AM_HitReact FromRight")};
		// The whole list is compared, so a second reaction or a stopped montage would fail here as
		// well.
		EXPECT_EQ(RecordsOf(Duel.World, TEXT("Montage"), Enemy), HitReaction) << "struck on its right side";
		EXPECT_EQ(Weapon->GetWeaponBox()->GetCollisionEnabled(), ECollisionEnabled::NoCollision) << "the hit ends its own swing";
		EXPECT_TRUE(Weapon->IgnoreActors.IsEmpty());

		// The hit started the attack timer.
		for (int32 Frame = 0; Frame < 40 && State(Enemy) != EEnemyState::EES_Engaged; ++Frame)
		{
			// The limit of 40 frames keeps the loop from running forever if the attack never
			// starts. The assertion after it then ends the test, since the rest needs an enemy in
			// mid-attack.
			Duel.World.Step(1);
		}
		ASSERT_EQ(State(Enemy), EEnemyState::EES_Engaged);

		// The sword's next window strikes it again, and stops its attack unless it is invinsable. A hit reaction
		// would end the attack montage by playing, so this time there is none.
		*PropertyOf<UAnimMontage*>(Enemy, TEXT("HitReactMontage")) = nullptr;
		UAnimMontage* Attack = *PropertyOf<UAnimMontage*>(Enemy, TEXT("AttackMontage"));
		// Without a running attack the checks below would mean nothing: a montage that never
		// played is not playing after the hit either.
		ASSERT_TRUE(Enemy->GetMesh()->GetAnimInstance()->Montage_IsPlaying(Attack));
		Duel.Swing();
		EXPECT_EQ(Health(Enemy), 60.f);
		const TArray<FString> Montages = RecordsOf(Duel.World, TEXT("Montage"), Enemy);
		// The records also hold the entries of the first hit and of the attack itself, so this
		// looks for the one stop entry instead of comparing the whole list.
		EXPECT_EQ(Montages.Contains(TEXT("Stop AM_EnemyAttack blend-out 0.25")), !bIsInvinsable) << ::testing::PrintToString(Montages);
		EXPECT_EQ(Enemy->GetMesh()->GetAnimInstance()->Montage_IsPlaying(Attack), bIsInvinsable);
		// One sound for each of the two hits: the missing hit reaction montage does not silence
		// the second.
		EXPECT_EQ(RecordsOf(Duel.World, TEXT("Sound"), Enemy).Num(), 2);
	}
}

TEST(EnemyDamage, NearDeathMeansOneMoreHitOfTheDamageTakesTheRest)
{
	FEnemyBench Bench;
	// The namespace has to be spelled out. Inside its own initializer the new variable already
	// hides the function of the same name.
	UAttributeComponent* Attributes = EnemyTest::Attributes(Bench.Enemy);
	const struct
	{
		// The argument is the plain damage of 10, but the limit is the 20 a hit really takes. At
		// 20.01 a hit would leave 0.01, so the enemy is not near death; at 20 nothing would be
		// left.
		float Health;
		bool bNearDeath;
	} Cases[] = {{100.f, false}, {30.f, false}, {20.01f, false}, {20.f, true}, {5.f, true}, {0.f, true}};
	for (const auto& Case : Cases)
	{
		Attributes->SetHealthValue(Case.Health);
		EXPECT_EQ(Bench.Enemy->IsNearDeath(10.f), Case.bNearDeath) << "health " << Case.Health;
	}
}

TEST(EnemyDamage, ContentSetsTheHealthWithinItsRangeAndOnlyWithTheBar)
{
	const struct
	{
		// Inputs outside 0 to 100 are pulled to the nearer end: 250 gives 100 and -5 gives 0.
		float Input;
		float Health;
	} Cases[] = {{40.f, 40.f}, {250.f, 100.f}, {-5.f, 0.f}};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Input);
		FEnemyDuel Duel;
		Duel.BeginPlay();
		CallSetHealt100(Duel.Enemy, Case.Input);
		EXPECT_EQ(Health(Duel.Enemy), Case.Health);
		EXPECT_FLOAT_EQ(BarFill(Duel.Enemy), Case.Health / 100.f);
		// One frame gives the tick a chance to react to the new health. The case that ends at 0 is
		// the one that matters here.
		Duel.World.Step(1);
		EXPECT_FALSE(Duel.Enemy->IsDead()) << "only a hit kills";

		// Without its bar it changes nothing, not even the health.
		Duel.Enemy->HealthBarWidget = nullptr;
		// 70 differs from all three expected values (40, 100 and 0), so a change that slipped
		// through would show in any case.
		CallSetHealt100(Duel.Enemy, 70.f);
		EXPECT_EQ(Health(Duel.Enemy), Case.Health);
	}
}

TEST(EnemyDamage, WhileItShouldNotGetHitASwordOnlyLowersItsHealthAndNeverKills)
{
	FEnemyDuel Duel;
	// The montages, sound and particles are set even though none may be used. Otherwise the empty
	// records below could simply come from missing content.
	Equip(Duel);
	AEnemyProbe* Enemy = Duel.Enemy;
	Enemy->bshouldGetHit = false;
	Duel.BeginPlay();

	Duel.Swing();
	EXPECT_EQ(Health(Enemy), 80.f);
	EXPECT_EQ(CombatTarget(Enemy), Duel.Player);
	EXPECT_EQ(State(Enemy), EEnemyState::EES_Attacking);
	EXPECT_FALSE(IsBarVisible(Enemy));
	// A second is longer than the 40 frames within which an ordinary hit must have led to an
	// attack in the first test.
	Duel.World.StepSeconds(1.0);
	EXPECT_EQ(State(Enemy), EEnemyState::EES_Attacking) << "no attack timer was started";

	for (int32 Swing = 0; Swing < 4; ++Swing)
	{
		// Four more hits of 20 take the health from 80 through 60, 40 and 20 to 0.
		Duel.Swing();
	}
	EXPECT_EQ(Health(Enemy), 0.f);
	EXPECT_FALSE(Enemy->IsDead());
	EXPECT_TRUE(RecordsOf(Duel.World, TEXT("Montage"), Enemy).IsEmpty());
	EXPECT_TRUE(RecordsOf(Duel.World, TEXT("Sound"), Enemy).IsEmpty());
	EXPECT_TRUE(RecordsOf(Duel.World, TEXT("Particles"), Enemy).IsEmpty());
	EXPECT_TRUE(PickupsIn(Duel.World.Get()).IsEmpty());

	Enemy->bshouldGetHit = true;
	// The health is already 0 and cannot fall further, yet this hit kills: 0 still counts as near
	// death.
	Duel.Swing();
	EXPECT_TRUE(Enemy->IsDead());
}

TEST(EnemyDamage, TheKillingHitPlaysTheDeathDropsAlongWorldXAndTheEnemyGoesFourSecondsLater)
{
	struct FCase
	{
		const char* Label;
		bool bIsHeavyTarget;
		// From the enemy's location, along the world's axes: it faces +Y.
		TArray<FVector> Drops;
	};
	const FCase Cases[] = {
		{"a normal enemy drops one below itself", false, {FVector(0.0, 0.0, -110.0)}},
		{"a heavy target drops two, 100 apart along X", true, {FVector(50.0, 0.0, -110.0), FVector(-50.0, 0.0, -110.0)}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		FEnemyDuel Duel;
		Equip(Duel);
		AEnemyProbe* Enemy = Duel.Enemy;
		Enemy->bIsHeavyTarget = Case.bIsHeavyTarget;
		Duel.BeginPlay();
		// A weak pointer does not keep the weapon alive, and it can be asked about the weapon
		// after its destruction, which a raw pointer cannot.
		const FWeakObjectPtr Weapon(EnemyWeapon(Duel));
		// 20 is the highest health that one hit of 10 damage still takes completely.
		Attributes(Enemy)->SetHealthValue(20.f);
		// The player is given its target by hand, so that the null found after the kill proves the
		// death cleared it.
		CombatTarget(Duel.Player) = Enemy;

		Duel.Swing();
		// The window opened 0.05 s into the swing, a frame either way.
		const double DiedAt = Duel.World->GetTimeSeconds() - 8.0 / 60.0 + 0.05;
		EXPECT_TRUE(Enemy->IsDead());
		EXPECT_EQ(Health(Enemy), 0.f);
		const TArray<FString> Death = {TEXT("Play AM_Death rate 1.0"), TEXT("Section AM_Death Death2")};
		// The montage has two sections, but DeathMontageSections lists only Death2, so the choice
		// is certain and can be compared exactly.
		EXPECT_EQ(RecordsOf(Duel.World, TEXT("Montage"), Enemy), Death) << "the death section, and no hit reaction";
		EXPECT_TRUE(RecordsOf(Duel.World, TEXT("Sound"), Enemy).IsEmpty());
		EXPECT_EQ(RecordsOf(Duel.World, TEXT("Particles"), Enemy), TArray<FString>{TEXT("P_EnemyBlood")});
		EXPECT_TRUE(IsBarVisible(Enemy)) << "shown again right after death hid it";
		EXPECT_EQ(BarFill(Enemy), 0.f);
		EXPECT_EQ(CombatTarget(Duel.Player), nullptr) << "the player loses its target";
		EXPECT_EQ(Enemy->GetCapsuleComponent()->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
		EXPECT_FALSE(Enemy->GetCharacterMovement()->bOrientRotationToMovement);
		EXPECT_FALSE(Weapon.IsValid()) << "its weapon goes at once";

		const TArray<APickups*> Drops = PickupsIn(Duel.World.Get());
		// This must stop the test on a mismatch, because the loop below uses the index of a drop
		// to read the expected offsets.
		ASSERT_EQ(Drops.Num(), Case.Drops.Num());
		for (int32 Index = 0; Index < Drops.Num(); ++Index)
		{
			// The enemy faces +Y, so offsets turned with it would end up along Y. The heavy
			// target's drops are at +50 and then -50 along the world's X.
			EXPECT_EQ(Drops[Index]->GetActorLocation(), Enemy->GetActorLocation() + Case.Drops[Index]);
			EXPECT_TRUE(Drops[Index]->GetActorRotation().Equals(Enemy->GetActorRotation(), 1e-6));
		}

		// Dead, it starts no attack: the player is in reach all the while.
		Duel.World.StepSeconds(1.0);
		EXPECT_EQ(State(Enemy), EEnemyState::EES_Dead);
		EXPECT_EQ(RecordsOf(Duel.World, TEXT("Montage"), Enemy), Death);

		// Its mesh is still struck: the damage turns it on the attacker again, and the hit does nothing.
		Duel.Swing();
		EXPECT_EQ(Health(Enemy), 0.f);
		EXPECT_EQ(State(Enemy), EEnemyState::EES_Attacking);
		EXPECT_EQ(CombatTarget(Enemy), Duel.Player);
		EXPECT_EQ(RecordsOf(Duel.World, TEXT("Montage"), Enemy), Death);
		EXPECT_EQ(RecordsOf(Duel.World, TEXT("Particles"), Enemy).Num(), 1);
		EXPECT_EQ(PickupsIn(Duel.World.Get()).Num(), Case.Drops.Num()) << "death is processed once";

		// The enemy is destroyed during the steps that follow, so from there on only this weak
		// pointer may be asked about it.
		const FWeakObjectPtr Alive(Enemy);
		// The swing takes 8 frames, about 0.133 s, and the hit comes at 0.05 s, so death was about
		// 0.083 s before the swing ended. Stepping to 3.95 s and then to 4.05 s leaves 0.05 s,
		// three frames, on either side of the four seconds. That covers the one frame of doubt in
		// the time of death.
		Duel.World.StepSeconds(DiedAt + 3.95 - Duel.World->GetTimeSeconds());
		EXPECT_TRUE(Alive.IsValid());
		Duel.World.StepSeconds(0.1);
		EXPECT_FALSE(Alive.IsValid()) << "gone four seconds after death";
		EXPECT_EQ(PickupsIn(Duel.World.Get()).Num(), Case.Drops.Num()) << "the drops stay";
	}
}

TEST(EnemyDamage, TheWeaponSwitchSetsTheBoxAndForgetsTheStruckActorsForBothWielders)
{
	struct FCase
	{
		const char* Label;
		ECollisionEnabled::Type First;
		ECollisionEnabled::Type Second;
	};
	const FCase Cases[] = {
		{"switched on", ECollisionEnabled::QueryOnly, ECollisionEnabled::QueryOnly},
		{"switched off", ECollisionEnabled::QueryOnly, ECollisionEnabled::NoCollision},
		{"switched on twice in one window", ECollisionEnabled::NoCollision, ECollisionEnabled::QueryOnly},
	};
	// Both classes are driven through ABaseCharacter and must behave alike in every case.
	for (UClass* WielderClass : {AEnemyProbe::StaticClass(), ATestCharacter::StaticClass()})
	{
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(TCHAR_TO_UTF8(*WielderClass->GetName()));
			SCOPED_TRACE(Case.Label);
			FTestWorld World;
			World.BeginPlay();
			ABaseCharacter* Wielder = World.Spawn<ABaseCharacter>(WielderClass);
			AWeapon* Weapon = World.Spawn<AWeapon>(AWeapon::StaticClass(), FVector(0.0, 0.0, 5000.0));
			Weapon->Equip(Wielder->GetMesh(), FName(TEXT("Primary_Weapon")), Wielder, Wielder);
			// The switch finds the weapon through this pointer, as the last part of the test shows
			// by clearing it.
			Wielder->EquippedWeapon = Weapon;
			AActor* Struck = World.Spawn<APatrolPoint>();

			CallWeaponSwitch(Wielder, Case.First);
			// The same actor is entered twice, so removing a single entry would not be enough: the
			// second switch has to empty the list.
			Weapon->IgnoreActors = {Struck, Struck};
			CallWeaponSwitch(Wielder, Case.Second);
			EXPECT_EQ(Weapon->GetWeaponBox()->GetCollisionEnabled(), Case.Second);
			EXPECT_TRUE(Weapon->IgnoreActors.IsEmpty());

			// Without a weapon there is nothing to switch.
			Wielder->EquippedWeapon = nullptr;
			Weapon->IgnoreActors = {Struck};
			// The value passed always differs from the one the box has now, so a switch that still
			// reached the weapon would show. After QueryOnly twice it is NoCollision; after
			// QueryOnly and then NoCollision it is QueryOnly.
			CallWeaponSwitch(Wielder, Case.First == Case.Second ? ECollisionEnabled::NoCollision : Case.First);
			EXPECT_EQ(Weapon->GetWeaponBox()->GetCollisionEnabled(), Case.Second);
			EXPECT_EQ(Weapon->IgnoreActors.Num(), 1);
		}
	}
}
