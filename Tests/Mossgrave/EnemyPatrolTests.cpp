// The enemy's patrol between placed points, what its sight notices, and the distances its decisions
// turn on.
#include "AIController.h"
#include "Characters/TestCharacter.h"
#include "CorePrinters.h"
#include "Enemy/Enemy.h"
#include "EnemyArena.h"
#include "EnemyFixtures.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/PlayerController.h"
#include <gtest/gtest.h>

using namespace EnemyTest;

TEST(EnemyPatrol, WalksAroundTheWallToTheOtherPointWaitsThereAndWalksBack)
{
	FEnemyLevel Level;
	Level.BeginPlay();
	AEnemyProbe* Enemy = Level.Enemy;
	EXPECT_EQ(Level.EnemyController->GetMoveStatus(), EPathFollowingStatus::Moving) << "begin play sets off toward the first point";

	// Both maxima are gathered by Watch, which runs inside the conditions given to StepUntil and
	// so samples the enemy as the world advances.
	double WidestY = 0.0;
	double FastestSpeed = 0.0;
	const double Frame = 1.0 / 60.0;
	auto Watch = [&] {
		// The absolute value lets the enemy take either end of the wall, which reaches from y =
		// -300 to 300.
		WidestY = FMath::Max(WidestY, FMath::Abs(Enemy->GetActorLocation().Y));
		FastestSpeed = FMath::Max(FastestSpeed, Enemy->GetVelocity().Size2D());
	};

	// On the way to B: the point is chosen anew, and the wait drawn, once B is within reach.
	ASSERT_TRUE(Level.StepUntil(20.0, [&] {
		Watch();
		return PatrolTarget(Enemy) != Level.B;
	}));
	// The wait is timed from this moment, the choice of the next point, and not from the enemy's
	// arrival.
	const double ChosenAt = Level.World->GetTimeSeconds();
	EXPECT_EQ(PatrolTarget(Enemy), Level.A) << "the only other point";
	EXPECT_LE(FVector::Dist(Enemy->GetActorLocation(), Level.B->GetActorLocation()), 200.0);
	EXPECT_GT(WidestY, 300.0) << "the way runs around the wall";
	EXPECT_NEAR(FastestSpeed, 150.0, 1.0) << "patrol speed";
	EXPECT_EQ(State(Enemy), EEnemyState::EES_Patrolling);

	// It walks on to B, stops there, and sets off for A when the wait is over.
	ASSERT_TRUE(Level.StepUntil(3.0, [&] { return Enemy->GetVelocity().Size2D() == 0.0; }));
	// At 150 a second the 200 left at most take about 1.3 s. The enemy therefore stands still well
	// before the shortest wait of 3 s is over, and the next movement is the departure.
	EXPECT_LT(Level.World->GetTimeSeconds() - ChosenAt, 2.0);
	// The bound comes to 72.2, far less than the 200 at which the next point was chosen: the
	// choice alone must not stop the walk to B.
	EXPECT_LE(FVector::Dist2D(Enemy->GetActorLocation(), Level.B->GetActorLocation()), 25.0 + 42.0 * 1.1 + 1.0);
	ASSERT_TRUE(Level.StepUntil(6.0, [&] { return Enemy->GetVelocity().Size2D() > 0.0; }));
	const double Waited = Level.World->GetTimeSeconds() - ChosenAt;
	EXPECT_GE(Waited, 3.0);
	// The wait is drawn between 3 and 5 seconds. Two frames are allowed on top because the choice
	// and the departure are each noticed only at a step.
	EXPECT_LE(Waited, 5.0 + 2.0 * Frame);

	// Cleared so that the way back has to show a detour of its own.
	WidestY = 0.0;
	ASSERT_TRUE(Level.StepUntil(20.0, [&] {
		Watch();
		return PatrolTarget(Enemy) != Level.A;
	}));
	EXPECT_EQ(PatrolTarget(Enemy), Level.B);
	EXPECT_LE(FVector::Dist(Enemy->GetActorLocation(), Level.A->GetActorLocation()), 200.0);
	EXPECT_GT(WidestY, 300.0);
	EXPECT_TRUE(Enemy->HasBombAtEachBomb.IsEmpty()) << "patrolling is no chase";
}

TEST(EnemySight, SeesAPlayerInRangeInViewAndInPlainSightWithinALook)
{
	struct FCase
	{
		const char* Label;
		double EnemyYaw;
		// Positions are best read from the enemy at (-600, 0). The view angle cases are (-1000,
		// 965) and (-1000, 1036) away, about 44 and 46 degrees off its facing. The sight radius
		// cases are 3990 and 4010 away. The line to (400, 650) crosses x = 0 at y = 390, past the
		// wall's end at 300.
		FVector Player;
		bool bTagged;
		bool bSeen;
	};
	// The enemy stands at A (-600, 0); the wall is across x = 0 from y = -300 to 300.
	const FCase Cases[] = {
		{"near, ahead", 180.0, FVector(-1100.0, 100.0, StandZ), true, true},
		{"far, ahead", 180.0, FVector(-1600.0, 300.0, StandZ), true, true},
		{"just inside the view angle", 180.0, FVector(-1600.0, 965.0, StandZ), true, true},
		{"just outside the view angle", 180.0, FVector(-1600.0, 1036.0, StandZ), true, false},
		{"behind", 180.0, FVector(-100.0, 0.0, StandZ), true, false},
		{"behind the wall", 0.0, FVector(600.0, 0.0, StandZ), true, false},
		{"past the wall's end", 0.0, FVector(400.0, 650.0, StandZ), true, true},
		{"just inside the sight radius", 180.0, FVector(-4590.0, 0.0, StandZ), true, true},
		{"just beyond the sight radius", 180.0, FVector(-4610.0, 0.0, StandZ), true, false},
		{"a player's pawn without the tag", 180.0, FVector(-1100.0, 100.0, StandZ), false, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		FEnemyLevel Level;
		// It stands where it is until it sees someone.
		PatrolTarget(Level.Enemy) = nullptr;
		// The enemy is turned before play begins, so that the first look already uses the yaw of
		// the case.
		Level.Enemy->SetActorRotation(FRotator(0.0, Case.EnemyYaw, 0.0));
		APawn* Seen = nullptr;
		if (Case.bTagged)
		{
			Seen = Level.AddPlayer(Case.Player);
		}
		else
		{
			Seen = Level.World.Spawn<ACharacter>(ACharacter::StaticClass(), Case.Player);
			// A player controller possesses this pawn too, which leaves the missing tag as the
			// reason it goes unnoticed.
			Level.World.Spawn<APlayerController>()->Possess(Seen);
		}
		Level.BeginPlay();
		AEnemyProbe* Enemy = Level.Enemy;

		// Sight looks once every half second; the first chase raises the bomb, which marks the moment.
		const bool bSeen = Level.StepUntil(0.5 + 1.0 / 60.0, [&] { return !Enemy->HasBombAtEachBomb.IsEmpty(); });
		EXPECT_EQ(bSeen, Case.bSeen);
		// An unseen player must leave no trace, and the checks on the chase below do not apply.
		if (!bSeen)
		{
			EXPECT_EQ(State(Enemy), EEnemyState::EES_Patrolling);
			EXPECT_EQ(CombatTarget(Enemy), nullptr);
			continue;
		}
		EXPECT_EQ(State(Enemy), EEnemyState::EES_Chasing);
		EXPECT_EQ(CombatTarget(Enemy), Seen);
		// The chase is faster than the patrol, which walks at 150.
		EXPECT_EQ(Enemy->GetCharacterMovement()->MaxWalkSpeed, 350.f);
		EXPECT_EQ(Enemy->HasBombAtEachBomb, TArray<bool>{true}) << "the first chase raises the bomb with the flag already set";

		// Beyond the combat radius the next decision drops it again.
		const bool bNear = FVector::Dist(Enemy->GetActorLocation(), Seen->GetActorLocation()) <= 700.0;
		// The distance is taken before this step, while the enemy is where the decision finds it.
		// The player at (-1100, 100) is about 510 away and is kept; the one at (-1600, 300) is
		// about 1044 away and is dropped again.
		Level.World.Step(1);
		EXPECT_EQ(CombatTarget(Enemy), bNear ? Seen : nullptr);
		EXPECT_EQ(State(Enemy), bNear ? EEnemyState::EES_Chasing : EEnemyState::EES_Patrolling);
	}
}

TEST(EnemySight, ASeenPlayerIsTakenOnlyWhilePatrollingOrAfterAnAttack)
{
	const struct
	{
		EEnemyState From;
		bool bTakes;
	} Cases[] = {
		{EEnemyState::EES_NoState, true},
		{EEnemyState::EES_Patrolling, true},
		{EEnemyState::EES_Chasing, false},
		{EEnemyState::EES_Attacking, false},
		{EEnemyState::EES_Engaged, false},
		{EEnemyState::EES_Parry, false},
		{EEnemyState::EES_Dead, false},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(static_cast<int32>(Case.From));
		FEnemyBench Bench;
		APawn* SeenPawn = Bench.World.Spawn<ACharacter>(ACharacter::StaticClass(), FVector(900.0, 0.0, 0.0));
		SeenPawn->Tags.Add(FName(TEXT("Player")));
		State(Bench.Enemy) = Case.From;

		// The handler is called directly and no step follows, so neither the timing of sight nor a
		// later decision can alter the outcome.
		CallPawnSeen(Bench.Enemy, SeenPawn);
		EXPECT_EQ(State(Bench.Enemy), Case.bTakes ? EEnemyState::EES_Chasing : Case.From);
		EXPECT_EQ(CombatTarget(Bench.Enemy), Case.bTakes ? SeenPawn : nullptr);
		// A state that refuses the pawn must not raise the bomb either, even when the enemy is
		// already chasing.
		EXPECT_EQ(Bench.Enemy->HasBombAtEachBomb.Num(), Case.bTakes ? 1 : 0);
	}
	// The fresh enemy is patrolling, a state that takes a tagged pawn, so only the missing tag can
	// explain the refusal.
	FEnemyBench Bench;
	APawn* Untagged = Bench.World.Spawn<ACharacter>(ACharacter::StaticClass(), FVector(900.0, 0.0, 0.0));
	CallPawnSeen(Bench.Enemy, Untagged);
	EXPECT_EQ(State(Bench.Enemy), EEnemyState::EES_Patrolling);
	EXPECT_EQ(CombatTarget(Bench.Enemy), nullptr);
}

TEST(EnemyDecisions, EveryRadiusCountsItsEdgeAsInsideAndMeasuresInThreeDimensions)
{
	enum class ERadius
	{
		Attack,
		Combat,
		Patrol
	};
	struct FCase
	{
		const char* Label;
		// The radius picks which decision is tested: 150 for attack, 700 for combat and 200 for
		// patrol. The heights tell a 3D measure from a flat one: (90, 0, 120.01) is only 90 away
		// on the ground but just over 150 in space.
		ERadius Radius;
		FVector Offset;
		bool bInside;
	};
	// Offsets of whole-number length: (90, 0, 120) is 150 long, (420, 0, 560) 700, (120, 0, 160) 200.
	const FCase Cases[] = {
		{"attack: on the edge, partly above", ERadius::Attack, FVector(90.0, 0.0, 120.0), true},
		{"attack: just past the edge, by the height", ERadius::Attack, FVector(90.0, 0.0, 120.01), false},
		{"attack: level, on the edge", ERadius::Attack, FVector(0.0, -150.0, 0.0), true},
		{"attack: straight below, past the edge", ERadius::Attack, FVector(0.0, 0.0, -150.01), false},
		{"combat: on the edge, partly above", ERadius::Combat, FVector(420.0, 0.0, 560.0), true},
		{"combat: just past the edge, by the height", ERadius::Combat, FVector(420.0, 0.0, 560.01), false},
		{"combat: level, on the edge", ERadius::Combat, FVector(-700.0, 0.0, 0.0), true},
		{"patrol: on the edge, partly below", ERadius::Patrol, FVector(120.0, 0.0, -160.0), true},
		{"patrol: just past the edge, by the height", ERadius::Patrol, FVector(120.0, 0.0, -160.01), false},
		{"patrol: straight above, on the edge", ERadius::Patrol, FVector(0.0, 0.0, 200.0), true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		FEnemyBench Bench;
		AEnemyProbe* Enemy = Bench.Enemy;
		APatrolPoint* There = Bench.Point(Enemy->GetActorLocation() + Case.Offset);
		// This point is outside every radius tested. It gives the patrol cases something else to
		// choose.
		APatrolPoint* Elsewhere = Bench.Point(FVector(5000.0, 0.0, 0.0));
		switch (Case.Radius)
		{
		case ERadius::Attack:
		{
			// Out of reach a waiting enemy chases; in reach it never does.
			State(Enemy) = EEnemyState::EES_NoState;
			// A patrol point serves as the combat target, since only its distance matters here.
			CombatTarget(Enemy) = There;
			UFunction* IsOutside = Enemy->FindFunction(FName(TEXT("IsOutsideAttackRadius")));
			// Functions are looked up by name at run time, so a renamed one gives null. Stopping
			// here keeps ProcessEvent from being called with it.
			ASSERT_NE(IsOutside, nullptr);
			TArray<uint8> Parms;
			// The buffer has room for the return value as well. It starts zeroed, so a true read
			// from it must have been written by the call.
			Parms.SetNumZeroed(static_cast<int32>(IsOutside->GetParmsSize()));
			Enemy->ProcessEvent(IsOutside, Parms.GetData());
			EXPECT_EQ(*IsOutside->GetReturnProperty()->ContainerPtrToValuePtr<bool>(Parms.GetData()), !Case.bInside);
			// The same distance is now judged by the enemy's own tick, which has to agree with the
			// function's answer.
			Bench.World.Step(1);
			EXPECT_EQ(State(Enemy) == EEnemyState::EES_Chasing, !Case.bInside);
			break;
		}
		case ERadius::Combat:
			State(Enemy) = EEnemyState::EES_Chasing;
			CombatTarget(Enemy) = There;
			Bench.World.Step(1);
			// Losing the target and going back to patrol belong together: past the edge both must
			// happen in this one step.
			EXPECT_EQ(CombatTarget(Enemy), Case.bInside ? There : nullptr);
			EXPECT_EQ(State(Enemy), Case.bInside ? EEnemyState::EES_Chasing : EEnemyState::EES_Patrolling);
			break;
		case ERadius::Patrol:
			PatrolTarget(Enemy) = There;
			PatrolTargets(Enemy) = {There, Elsewhere};
			Bench.World.Step(1);
			// The reached point is left out of the draw, so Elsewhere is the only candidate and no
			// seed is needed.
			EXPECT_EQ(PatrolTarget(Enemy), Case.bInside ? Elsewhere : There);
			break;
		}
	}
}

TEST(EnemyPatrol, DrawsTheNextPointFromTheOtherEntriesEachOnce)
{
	FEnemyBench Bench;
	// This point lies within the patrol radius, while P and Q are far outside it, so a step draws
	// only when Here is the current point.
	APatrolPoint* Here = Bench.Point(FVector(50.0, 0.0, 0.0));
	APatrolPoint* P = Bench.Point(FVector(2000.0, 0.0, 0.0));
	APatrolPoint* Q = Bench.Point(FVector(0.0, 2000.0, 0.0));
	struct FCase
	{
		const char* Label;
		AActor* Current;
		TArray<AActor*> Points;
		// In the order of the draw; a draw over none leaves no point.
		TArray<AActor*> Candidates;
	};
	const FCase Cases[] = {
		{"the reached point is skipped and a repeated one counts once", Here, {Here, P, Q, P, Here}, {P, Q}},
		{"an empty entry can be drawn", Here, {Here, nullptr, P, nullptr}, {nullptr, P}},
		{"only the reached point leaves none", Here, {Here, Here}, {}},
		{"no points leave none", Here, {}, {}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		// A null entry counts as a member of the set, which lets the case with empty entries reach
		// its two candidates.
		TSet<AActor*> Drawn;
		for (int32 Round = 0; Round < 24; ++Round)
		{
			// Seeds spread out, so that the first draws spread over the range.
			const int32 Seed = 1 + Round * 997;
			FMath::RandInit(Seed);
			// This repeats the enemy's draw with the same generator. RandRange includes both ends,
			// hence the count less one. The match needs the choice of the point to be the first
			// random number the tick takes after seeding.
			AActor* Expected = Case.Candidates.IsEmpty() ? nullptr : Case.Candidates[FMath::RandRange(0, Case.Candidates.Num() - 1)];
			// Target and list are set again each round, because the step before may have moved the
			// target to a distant point, from which nothing would be drawn.
			PatrolTarget(Bench.Enemy) = Case.Current;
			PatrolTargets(Bench.Enemy) = Case.Points;
			// The expected draw has used up a number, so the generator is put back to the same
			// seed for the enemy.
			FMath::RandInit(Seed);
			Bench.World.Step(1);
			EXPECT_EQ(PatrolTarget(Bench.Enemy), Expected) << "seed " << Seed;
			Drawn.Add(PatrolTarget(Bench.Enemy));
		}
		// With no candidates the set still holds one entry, the null target, and the counts could
		// not match.
		if (!Case.Candidates.IsEmpty())
		{
			EXPECT_EQ(Drawn.Num(), Case.Candidates.Num()) << "every candidate comes up";
		}
	}

	// Without a point to walk to, nothing is drawn at all.
	PatrolTarget(Bench.Enemy) = nullptr;
	PatrolTargets(Bench.Enemy) = {Here, P, Q};
	FMath::RandInit(7);
	const int32 FirstDraw = FMath::Rand();
	// Seeded again so that the enemy starts from the state that gave FirstDraw. If the next number
	// after 30 frames is still FirstDraw, no frame took one.
	FMath::RandInit(7);
	Bench.World.Step(30);
	EXPECT_EQ(PatrolTarget(Bench.Enemy), nullptr);
	EXPECT_EQ(FMath::Rand(), FirstDraw);
}

TEST(EnemyPatrol, PointsThatAreAllWithinReachKeepItWaitingWhereItStands)
{
	FEnemyLevel Level;
	// It stands at A, and B is 150 beside it: within reach of a point, but far from where a move would stop.
	Level.B->SetActorLocation(Level.A->GetActorLocation() + FVector(0.0, 150.0, 0.0));
	PatrolTarget(Level.Enemy) = Level.A;
	Level.BeginPlay();
	const FVector Start = Level.Enemy->GetActorLocation();
	TSet<AActor*> Chosen;
	// Eight seconds is longer than the longest wait of 5, so a wait that was not restarted would
	// run out and the enemy would set off.
	for (int32 Frame = 0; Frame < Level.World.FramesFor(8.0); ++Frame)
	{
		Level.World.Step(1);
		// The target is recorded after every frame, since it may change at each of them.
		Chosen.Add(PatrolTarget(Level.Enemy));
	}
	EXPECT_EQ(Chosen.Num(), 2) << "each tick chooses the other point";
	EXPECT_TRUE(Chosen.Contains(Level.A) && Chosen.Contains(Level.B));
	// A walk to B would cover far more than this limit, even if it stopped well short of the 150.
	EXPECT_LT(FVector::Dist2D(Level.Enemy->GetActorLocation(), Start), 5.0) << "each choice restarts the wait, so it never moves on";
}
