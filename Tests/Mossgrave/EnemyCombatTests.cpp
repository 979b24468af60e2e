// The enemy's fight: the chase, the attack timer, what Attack plays, AttackEnd's next decision, losing the
// target, the bomb event and turning toward the target.
#include "AIController.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Characters/TestCharacter.h"
#include "Components/SkeletalMeshComponent.h"
#include "CorePrinters.h"
#include "Enemy/Enemy.h"
#include "EnemyArena.h"
#include "EnemyFixtures.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/PlayerController.h"
#include "Kismet/GameplayStatics.h"
#include <gtest/gtest.h>

using namespace EnemyTest;

namespace
{
	UAnimMontage*& AttackMontageOf(AEnemy* Enemy)
	{
		return *PropertyOf<UAnimMontage*>(Enemy, TEXT("AttackMontage"));
	}

	TArray<FName>& AttackSectionsOf(AEnemy* Enemy)
	{
		return *PropertyOf<TArray<FName>>(Enemy, TEXT("AttackMontageSections"));
	}

	// Content's attack montage: three half-second sections, each ending the attack near its end.
	UAnimMontage* GiveAttackMontage(AEnemy* Enemy)
	{
		// The montage's name matters: the tests compare it inside record texts such as "Play
		// AM_EnemyAttack rate 1.0".
		UAnimMontage* Montage = MakeMontage(Enemy, TEXT("AM_EnemyAttack"), {TEXT("Attack1"), TEXT("Attack2"), TEXT("Attack3")}, 0.5f, true);
		AttackMontageOf(Enemy) = Montage;
		return Montage;
	}
}

// Follows one fight through the walled level: sight, chase, timer, attack, next decision, loss of
// the target and return to patrol. Each stage starts from the state the one before it left, so the
// waits are ASSERTs and the first stage that fails to come ends the test.
TEST(EnemyCombat, ChasesASeenPlayerAttacksInReachAndPatrolsAgainOnceThePlayerIsGone)
{
	FEnemyLevel Level;
	AEnemyProbe* Enemy = Level.Enemy;
	// Without a patrol target and turned toward -X, the enemy at A faces the player, who stands
	// about 510 units away.
	PatrolTarget(Enemy) = nullptr;
	Enemy->SetActorRotation(FRotator(0.0, 180.0, 0.0));
	GiveAttackMontage(Enemy);
	AttackSectionsOf(Enemy) = {FName(TEXT("Attack2"))};
	ATestCharacter* Player = Level.AddPlayer(FVector(-1100.0, 100.0, StandZ));
	Level.BeginPlay();

	ASSERT_TRUE(Level.StepUntil(0.6, [&] { return State(Enemy) == EEnemyState::EES_Chasing; }));
	// One entry means one bomb event, and its value is the flag as the event saw it.
	EXPECT_EQ(Enemy->HasBombAtEachBomb, TArray<bool>{true});
	Call(Enemy, TEXT("ShowHealthBar"));
	EXPECT_TRUE(IsBarVisible(Enemy));

	// It runs up to the player and, in reach, starts the attack timer on some tick.
	double FastestSpeed = 0.0;
	ASSERT_TRUE(Level.StepUntil(5.0, [&] {
		// The condition runs on each frame and so keeps the peak. The speed at the moment of
		// attacking would not do, as the enemy may already have slowed down.
		FastestSpeed = FMath::Max(FastestSpeed, Enemy->GetVelocity().Size2D());
		return State(Enemy) == EEnemyState::EES_Attacking;
	}));
	EXPECT_NEAR(FastestSpeed, 350.0, 1.0);
	EXPECT_LE(FVector::Dist(Enemy->GetActorLocation(), Player->GetActorLocation()), 150.0);
	const TArray<FString> NoAttackYet = RecordsOf(Level.World, TEXT("Montage"), Enemy);
	// Entering the attacking state only starts the timer; no montage may play before it runs out.
	EXPECT_TRUE(NoAttackYet.IsEmpty()) << ::testing::PrintToString(NoAttackYet);

	// The timer's Attack plays the montage twice: the second play, at the listed section, is the one seen.
	const double TimerStarted = Level.World->GetTimeSeconds();
	ASSERT_TRUE(Level.StepUntil(0.6, [&] { return State(Enemy) == EEnemyState::EES_Engaged; }));
	// The wait is at least 0.1 s. The small allowance covers rounding in the summed frame times.
	EXPECT_GE(Level.World->GetTimeSeconds() - TimerStarted, 0.1 - 1e-6);
	const TArray<FString> Plays = RecordsOf(Level.World, TEXT("Montage"), Enemy);
	// The entries are indexed below. The five are the first play and its section, the end of that
	// play when the second interrupts it, then the second play and its section.
	ASSERT_EQ(Plays.Num(), 5) << ::testing::PrintToString(Plays);
	EXPECT_EQ(Plays[0], TEXT("Play AM_EnemyAttack rate 1.0"));
	EXPECT_TRUE(Plays[1] == TEXT("Section AM_EnemyAttack Attack1") || Plays[1] == TEXT("Section AM_EnemyAttack Attack3")) << ::testing::PrintToString(Plays);
	EXPECT_EQ(Plays[2], TEXT("End AM_EnemyAttack interrupted"));
	EXPECT_EQ(Plays[3], TEXT("Play AM_EnemyAttack rate 1.0"));
	EXPECT_EQ(Plays[4], TEXT("Section AM_EnemyAttack Attack2"));
	TArray<uint64> Frames;
	for (const FGameEventRecord& Record : Level.World.GetEvents().GetRecordsOfCategory(FName(TEXT("Montage"))))
	{
		if (Record.Source == Enemy->GetPathName())
		{
			// Equal frame numbers collapse into one entry, so a single entry proves that all the
			// enemy's montage records fell in the same frame.
			Frames.AddUnique(Record.Frame);
		}
	}
	EXPECT_EQ(Frames.Num(), 1) << "both plays in one frame";

	// The montage's AttackEnd leads to the next decision at once: the player is still in reach.
	ASSERT_TRUE(Level.StepUntil(1.0, [&] { return State(Enemy) != EEnemyState::EES_Engaged; }));
	// Either state is right, depending on whether the check sees the enemy before or after the
	// next decision has started another timer.
	EXPECT_TRUE(State(Enemy) == EEnemyState::EES_NoState || State(Enemy) == EEnemyState::EES_Attacking);
	EXPECT_EQ(CombatTarget(Enemy), Player);

	// The player leaves during the next attack: the target goes at once, the attack plays out.
	ASSERT_TRUE(Level.StepUntil(5.0, [&] { return State(Enemy) == EEnemyState::EES_Engaged; }));
	// Given back only now, so that the enemy has somewhere to go once this attack ends.
	PatrolTarget(Enemy) = Level.B;
	// 760 is beyond the 701 at which LosingTheTargetWhileEngagedWaitsForAttackEndToPatrol sees the
	// target dropped.
	Player->SetActorLocation(Enemy->GetActorLocation() + FVector(-760.0, 0.0, 0.0));
	Level.World.Step(1);
	EXPECT_EQ(CombatTarget(Enemy), nullptr);
	EXPECT_FALSE(IsBarVisible(Enemy));
	EXPECT_EQ(State(Enemy), EEnemyState::EES_Engaged) << "it patrols only after AttackEnd";
	// 0.6 s is enough, because a section lasts 0.5 s and calls AttackEnd at 0.45 s.
	ASSERT_TRUE(Level.StepUntil(0.6, [&] { return State(Enemy) == EEnemyState::EES_Patrolling; }));
	EXPECT_EQ(Enemy->GetCharacterMovement()->MaxWalkSpeed, 150.f);
	const double FromB = FVector::Dist(Enemy->GetActorLocation(), Level.B->GetActorLocation());
	// One second gives the enemy time to turn round and reach walking speed before its velocity is
	// measured.
	Level.World.StepSeconds(1.0);
	EXPECT_NEAR(Enemy->GetVelocity().Size2D(), 150.0, 1.0);
	EXPECT_EQ(Level.EnemyController->GetMoveStatus(), EPathFollowingStatus::Moving);
	EXPECT_LT(FVector::Dist(Enemy->GetActorLocation(), Level.B->GetActorLocation()), FromB);
	EXPECT_EQ(Enemy->HasBombAtEachBomb, TArray<bool>{true}) << "the bomb comes with the first chase only";
}

// Calls Attack directly on a bench enemy and compares the montage records with those of the case.
// Each case runs with eight seeds, because the first play's section is random and both possible
// openings have to turn up.
TEST(EnemyCombat, AttackPlaysOneSectionWhenInvinsableAndTwoInOneFrameOtherwise)
{
	struct FCase
	{
		const char* Label;
		bool bIsInvinsable;
		TArray<FName> Sections;
		bool bHasTarget;
		// The records of one attack; "Opening" stands for the first play's section, Attack1 or Attack3.
		TArray<FString> Expected;
	};
	const FString Play(TEXT("Play AM_EnemyAttack rate 1.0"));
	const FString Opening(TEXT("Opening"));
	const FString Interrupted(TEXT("End AM_EnemyAttack interrupted"));
	const FCase Cases[] = {
		{"invinsable: Attack2 once, whatever the list", true, {FName(TEXT("Attack3"))}, true, {Play, TEXT("Section AM_EnemyAttack Attack2")}},
		{"the second play is at a listed section", false, {FName(TEXT("Attack2"))}, true,
			{Play, Opening, Interrupted, Play, TEXT("Section AM_EnemyAttack Attack2")}},
		{"an empty list gives the section None, which is no section", false, {}, true, {Play, Opening, Interrupted, Play}},
		{"no target, no attack", false, {FName(TEXT("Attack2"))}, false, {}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		TSet<FString> Openings;
		for (int32 Round = 0; Round < 8; ++Round)
		{
			// Fixed seeds, 1, 998, 1995 and so on up to 6980, make the openings the same on each
			// run.
			const int32 Seed = 1 + Round * 997;
			FEnemyBench Bench;
			AEnemyProbe* Enemy = Bench.Enemy;
			UAnimMontage* Montage = GiveAttackMontage(Enemy);
			AttackSectionsOf(Enemy) = Case.Sections;
			Enemy->bIsInvinsable = Case.bIsInvinsable;
			State(Enemy) = EEnemyState::EES_NoState;
			if (Case.bHasTarget)
			{
				CombatTarget(Enemy) = Bench.Point(FVector(100.0, 0.0, 0.0));
			}

			// Seeded after the set-up, so Attack starts from the first value of the sequence.
			FMath::RandInit(Seed);
			Call(Enemy, TEXT("Attack"));
			TArray<FString> Records = RecordsOf(Bench.World, TEXT("Montage"), Enemy);
			// Only a list of the expected length is sure to have an entry 1 to replace. With any
			// other length the raw records stay, and the failure message shows them.
			if (Records.Num() == Case.Expected.Num() && Case.Expected.Contains(Opening))
			{
				Openings.Add(Records[1]);
				Records[1] = Opening;
			}
			EXPECT_EQ(Records, Case.Expected) << "seed " << Seed;
			// Without a target Attack leaves the state as it was set above.
			EXPECT_EQ(State(Enemy), Case.bHasTarget ? EEnemyState::EES_Engaged : EEnemyState::EES_NoState);
			if (Case.bHasTarget && Case.Sections.IsEmpty())
			{
				EXPECT_EQ(Enemy->GetMesh()->GetAnimInstance()->Montage_GetCurrentSection(Montage), FName(TEXT("Attack1")))
					<< "the second play starts at the montage's start";
			}
		}
		if (Case.Expected.Contains(Opening))
		{
			EXPECT_TRUE(Openings.Contains(TEXT("Section AM_EnemyAttack Attack1")));
			EXPECT_TRUE(Openings.Contains(TEXT("Section AM_EnemyAttack Attack3")));
			// Exactly two openings, so Attack2 did not open any round.
			EXPECT_EQ(Openings.Num(), 2);
		}
	}
}

// With bIsTarget set, the enemy goes back and forth between no state and attacking. The montage is
// given so that the lack of records comes from the flag, not from having nothing to play.
TEST(EnemyCombat, ATargetDummyCyclesThroughItsAttacksWithoutPlayingAnything)
{
	FEnemyBench Bench;
	AEnemyProbe* Enemy = Bench.Enemy;
	GiveAttackMontage(Enemy);
	Enemy->bIsTarget = true;
	State(Enemy) = EEnemyState::EES_NoState;
	APatrolPoint* Target = Bench.Point(FVector(100.0, 0.0, 0.0));
	CombatTarget(Enemy) = Target;

	int32 AttackTimers = 0;
	EEnemyState Previous = State(Enemy);
	TSet<EEnemyState> Seen;
	for (int32 Frame = 0; Frame < Bench.World.FramesFor(6.0); ++Frame)
	{
		Bench.World.Step(1);
		const EEnemyState Now = State(Enemy);
		// The state is sampled once after each step, so one entered and left within a single frame
		// does not show.
		Seen.Add(Now);
		// Counts only the change into attacking, so a timer that runs over many frames counts
		// once.
		AttackTimers += Now == EEnemyState::EES_Attacking && Previous != EEnemyState::EES_Attacking ? 1 : 0;
		Previous = Now;
	}
	EXPECT_GE(AttackTimers, 4) << "each attack ends at once and the next decision starts another timer";
	EXPECT_TRUE(Seen.Contains(EEnemyState::EES_NoState));
	EXPECT_FALSE(Seen.Contains(EEnemyState::EES_Engaged));
	// The timer count already proves attacking was seen, so two states in all rule out chasing and
	// patrolling as well.
	EXPECT_EQ(Seen.Num(), 2);
	EXPECT_EQ(CombatTarget(Enemy), Target);
	const TArray<FString> Records = RecordsOf(Bench.World, TEXT("Montage"), Enemy);
	EXPECT_TRUE(Records.IsEmpty()) << ::testing::PrintToString(Records);
}

// Damage starts the chases, so the bench needs neither sight nor navigation. The probe notes the
// value of bHasBomb at each bomb event; an entry of true shows that the flag was set before the
// event ran.
TEST(EnemyCombat, TheBombComesWithTheFirstChaseAndSeesTheFlagAlreadySet)
{
	struct FCase
	{
		const char* Label;
		bool bHasBombAtStart;
		bool bContentResetsTheFlag;
		TArray<bool> Expected;
	};
	const FCase Cases[] = {
		{"once, at the first of two chases", false, false, {true}},
		{"a Blueprint default of true suppresses it", true, false, {}},
		{"content resetting the flag brings it again", false, true, {true, true}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		FEnemyBench Bench;
		AEnemyProbe* Enemy = Bench.Enemy;
		Enemy->bHasBomb = Case.bHasBombAtStart;
		// An attacker out of reach, so that its damage makes the enemy chase it.
		ACharacter* Attacker = Bench.World.Spawn<ACharacter>(ACharacter::StaticClass(), FVector(400.0, 0.0, 0.0));
		Attacker->GetCharacterMovement()->SetComponentTickEnabled(false);
		APlayerController* Controller = Bench.World.Spawn<APlayerController>();
		// ApplyDamage below passes a controller but no causer, so the controller's pawn is what
		// leads the enemy to its attacker.
		Controller->Possess(Attacker);

		for (int32 Chase = 0; Chase < 2; ++Chase)
		{
			// The second hit lands while the enemy is already chasing; the chase is entered again,
			// and the flag alone decides whether another bomb comes.
			UGameplayStatics::ApplyDamage(Enemy, 1.f, Controller, nullptr, nullptr);
			EXPECT_EQ(State(Enemy), EEnemyState::EES_Chasing);
			EXPECT_EQ(Enemy->GetCharacterMovement()->MaxWalkSpeed, 350.f);
			EXPECT_TRUE(Enemy->bHasBomb);
			if (Case.bContentResetsTheFlag)
			{
				// Cleared after each chase, so the second one finds it false and brings the second
				// entry.
				Enemy->bHasBomb = false;
			}
		}
		EXPECT_EQ(Enemy->HasBombAtEachBomb, Case.Expected);
	}
}

TEST(EnemyCombat, FacingTurnsOnlyTheYawTowardTheTargetAtSpeedTen)
{
	struct FCase
	{
		const char* Label;
		bool bShouldRotate;
		FVector Offset;
		// The yaw from +X toward the offset, leaving height out: (0, 100) gives 90 and (100, -100)
		// gives -45. After one frame the test expects a sixth of that, 15 and -7.5.
		double Bearing;
	};
	const FCase Cases[] = {
		{"a target to the right and above", true, FVector(0.0, 100.0, 80.0), 90.0},
		{"a target to the right and below", true, FVector(0.0, 100.0, -80.0), 90.0},
		{"a target ahead to the left, level", true, FVector(100.0, -100.0, 0.0), -45.0},
		{"without the flag it does not turn", false, FVector(0.0, 100.0, 80.0), 0.0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		FEnemyBench Bench;
		AEnemyProbe* Enemy = Bench.Enemy;
		*PropertyOf<bool>(Enemy, TEXT("bShouldRotate")) = Case.bShouldRotate;
		// Attacking with the target in reach: the decision leaves everything as it is.
		State(Enemy) = EEnemyState::EES_Attacking;
		// The offsets are 128 or 141 long, within the 150 that the chase test takes as reach, so
		// the target is kept and no chase starts.
		CombatTarget(Enemy) = Bench.Point(Enemy->GetActorLocation() + Case.Offset);

		Bench.World.Step(1);
		FRotator Rotation = Enemy->GetActorRotation();
		EXPECT_EQ(Rotation.Pitch, 0.0);
		EXPECT_EQ(Rotation.Roll, 0.0);
		// One sixtieth of a second at speed 10 covers a sixth of the way.
		EXPECT_NEAR(Rotation.Yaw, Case.Bearing / 6.0, 1e-3);

		// Each frame leaves five sixths of the remaining angle, so after two seconds, 120 frames,
		// the rest is far below the tolerance.
		Bench.World.StepSeconds(2.0);
		Rotation = Enemy->GetActorRotation();
		EXPECT_EQ(Rotation.Pitch, 0.0);
		EXPECT_EQ(Rotation.Roll, 0.0);
		EXPECT_NEAR(Rotation.Yaw, Case.Bearing, 1e-3);
		EXPECT_EQ(State(Enemy), EEnemyState::EES_Attacking);
	}
}

TEST(EnemyCombat, LosingTheTargetWhileEngagedWaitsForAttackEndToPatrol)
{
	FEnemyBench Bench;
	AEnemyProbe* Enemy = Bench.Enemy;
	Call(Enemy, TEXT("ShowHealthBar"));
	State(Enemy) = EEnemyState::EES_Engaged;
	// Set by hand together with the engaged state, so the next tick finds the target too far away
	// in the middle of an attack.
	CombatTarget(Enemy) = Bench.Point(FVector(701.0, 0.0, 0.0));

	Bench.World.Step(1);
	EXPECT_EQ(CombatTarget(Enemy), nullptr);
	EXPECT_FALSE(IsBarVisible(Enemy));
	EXPECT_EQ(State(Enemy), EEnemyState::EES_Engaged);
	// No montage is playing here, so no notify calls AttackEnd, and the enemy must stay engaged
	// however long it waits.
	Bench.World.StepSeconds(1.0);
	EXPECT_EQ(State(Enemy), EEnemyState::EES_Engaged);

	// As content's notify calls it: through reflection, reaching the enemy's override.
	Call(Enemy, TEXT("AttackEnd"));
	// The test sets no patrol target; the state and the walking speed change even so.
	EXPECT_EQ(State(Enemy), EEnemyState::EES_Patrolling);
	EXPECT_EQ(Enemy->GetCharacterMovement()->MaxWalkSpeed, 150.f);
}
