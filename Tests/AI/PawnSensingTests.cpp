// What a sentry's pawn sensing reports: pawns within its sight radius and view angle with nothing
// blocking Visibility between, players only unless told otherwise, once every sensing interval.
#include "AISentry.h"
#include "AITestWorld.h"
#include "Components/CapsuleComponent.h"
#include "GameFramework/PlayerController.h"
#include "Perception/PawnSensingComponent.h"

namespace
{
	constexpr float SightRadius = 1000.f;
	constexpr double Z = 200.0;

	// A sentry at (0, 0, Z) possessed by an AI controller, seeing 1000 within 45 degrees, and nothing
	// moving: neither character's movement runs, so the places are exact.
	class FSightWorld
	{
	public:
		explicit FSightWorld(double SentryYaw = 0.0)
		{
			World.BeginPlay();
			Sentry = AITest::SpawnWalker<AAISentry>(World, FVector(0.0, 0.0, Z), FRotator(0.0, SentryYaw, 0.0));
			Sentry->GetCharacterMovement()->SetComponentTickEnabled(false);
			AITest::Possess(World, *Sentry);
			Sentry->PawnSensing->SightRadius = SightRadius;
			Sentry->PawnSensing->SetPeripheralVisionAngle(45.f);
		}

		AAIWalker* AddTarget(const FVector& Location, bool bPlayer)
		{
			AAIWalker* Target = AITest::SpawnWalker(World, Location);
			Target->GetCharacterMovement()->SetComponentTickEnabled(false);
			if (bPlayer)
			{
				AITest::Possess<APlayerController>(World, *Target);
			}
			else
			{
				AITest::Possess(World, *Target);
			}
			return Target;
		}

		FTestWorld World;
		AAISentry* Sentry = nullptr;
	};

	struct FSightCase
	{
		const char* Name;
		FVector Target;
		double SentryYaw = 0.0;
		bool bPlayer = true;
		bool bOnlySensePlayers = true;
		bool bSeePawns = true;
		bool bWall = false;
		bool bSeen = false;
	};
}

TEST(PawnSensing, SeesPawnsWithinItsRadiusAndAngleInPlainSight)
{
	const FSightCase Cases[] = {
		{"InsideRadiusAndAngle", FVector(500.0, 200.0, Z), 0.0, true, true, true, false, true},
		{"OnTheRadius", FVector(SightRadius, 0.0, Z), 0.0, true, true, true, false, true},
		{"JustOutsideTheRadius", FVector(SightRadius + 0.5, 0.0, Z), 0.0, true, true, true, false, false},
		{"OnTheAngle", FVector(600.0, 600.0, Z), 0.0, true, true, true, false, true},
		{"JustOutsideTheAngle", FVector(600.0, 625.0, Z), 0.0, true, true, true, false, false},
		{"Behind", FVector(-300.0, 0.0, Z), 0.0, true, true, true, false, false},
		{"WhereTheSentryFaces", FVector(0.0, 500.0, Z), 90.0, true, true, true, false, true},
		{"AwayFromWhereTheSentryFaces", FVector(500.0, 0.0, Z), 90.0, true, true, true, false, false},
		{"HeightCountsInTheRadius", FVector(990.0, 0.0, Z + 200.0), 0.0, true, true, true, false, false},
		{"BehindAWall", FVector(800.0, 0.0, Z), 0.0, true, true, true, true, false},
		{"AnAIPawnWhenOnlyPlayersCount", FVector(500.0, 0.0, Z), 0.0, false, true, true, false, false},
		{"AnAIPawnWhenAllPawnsCount", FVector(500.0, 0.0, Z), 0.0, false, false, true, false, true},
		{"NotSeeingPawns", FVector(500.0, 0.0, Z), 0.0, true, true, false, false, false},
	};
	for (const FSightCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FSightWorld Sight(Case.SentryYaw);
		Sight.Sentry->PawnSensing->bOnlySensePlayers = Case.bOnlySensePlayers;
		Sight.Sentry->PawnSensing->bSeePawns = Case.bSeePawns;
		AAIWalker* Target = Sight.AddTarget(Case.Target, Case.bPlayer);
		if (Case.bWall)
		{
			// Taller than both, between them.
			AITest::AddWall(Sight.World, FVector(400.0, 0.0, Z), FVector(20.0, 300.0, 400.0));
		}
		Sight.World.StepSeconds(0.6);
		EXPECT_EQ(Sight.Sentry->SeenPawns.Contains(Target), Case.bSeen);
		EXPECT_FALSE(Sight.Sentry->SeenPawns.Contains(Sight.Sentry));
	}
}

TEST(PawnSensing, ReportsEachPawnOnceAnIntervalNotEachFrame)
{
	FSightWorld Sight;
	Sight.Sentry->PawnSensing->bOnlySensePlayers = false;
	AAIWalker* Near = Sight.AddTarget(FVector(300.0, 0.0, Z), true);
	AAIWalker* Far = Sight.AddTarget(FVector(700.0, 100.0, Z), false);
	Sight.World.StepSeconds(3.0);

	const float Interval = Sight.Sentry->PawnSensing->SensingInterval;
	EXPECT_FLOAT_EQ(Interval, 0.5f);
	const TArray<APawn*>& Seen = Sight.Sentry->SeenPawns;
	const TArray<double>& Times = Sight.Sentry->SeenTimes;
	// Both are reported at each look, at one time: the looks are one interval apart.
	ASSERT_GE(Seen.Num(), 10);
	ASSERT_LE(Seen.Num(), 12);
	ASSERT_EQ(Seen.Num() % 2, 0);
	for (int32 Index = 0; Index < Seen.Num(); Index += 2)
	{
		EXPECT_TRUE((Seen[Index] == Near && Seen[Index + 1] == Far) || (Seen[Index] == Far && Seen[Index + 1] == Near));
		EXPECT_DOUBLE_EQ(Times[Index], Times[Index + 1]);
		if (Index >= 2)
		{
			EXPECT_NEAR(Times[Index] - Times[Index - 2], Interval, 1.0 / 60.0 + 1e-6);
		}
	}
}

TEST(PawnSensing, AnUnpossessedSentryAndADisabledOneSeeNothing)
{
	FSightWorld Sight;
	AAIWalker* Target = Sight.AddTarget(FVector(300.0, 0.0, Z), true);
	Sight.Sentry->PawnSensing->SetSensingUpdatesEnabled(false);
	Sight.World.StepSeconds(1.0);
	EXPECT_TRUE(Sight.Sentry->SeenPawns.IsEmpty());

	Sight.Sentry->PawnSensing->SetSensingUpdatesEnabled(true);
	Sight.World.StepSeconds(1.0);
	EXPECT_TRUE(Sight.Sentry->SeenPawns.Contains(Target));

	// The line of sight is the controller's: without one there is none.
	Sight.Sentry->GetController()->UnPossess();
	Sight.Sentry->SeenPawns.Reset();
	Sight.World.StepSeconds(1.0);
	EXPECT_TRUE(Sight.Sentry->SeenPawns.IsEmpty());
}

TEST(PawnSensing, TheEventLogShowsAPawnComingIntoSightAndLeavingItNotEachLook)
{
	FSightWorld Sight;
	AAIWalker* Target = Sight.AddTarget(FVector(500.0, 0.0, Z), true);
	AAIWalker* Hidden = Sight.AddTarget(FVector(-500.0, 0.0, Z), true);
	const auto SightRecords = [&Sight]() {
		TArray<FString> Texts;
		for (const FGameEventRecord& Record : Sight.World.GetEvents().GetRecordsOfCategory(FName(TEXT("AI"))))
		{
			EXPECT_EQ(Record.Source, Sight.Sentry->GetPathName());
			Texts.Add(Record.Text);
		}
		return Texts;
	};
	const FString Seen = FString(TEXT("See ")) + Target->GetName();
	const FString Lost = FString(TEXT("Lose sight of ")) + Target->GetName();

	Sight.World.StepSeconds(2.0);
	EXPECT_GE(Sight.Sentry->SeenPawns.Num(), 4) << "reported at every look";
	EXPECT_EQ(SightRecords(), TArray<FString>{Seen}) << "recorded once, and the pawn behind not at all";

	Target->SetActorLocation(FVector(-600.0, 200.0, Z));
	Sight.World.StepSeconds(1.0);
	EXPECT_EQ(SightRecords(), (TArray<FString>{Seen, Lost}));

	// Back in sight, and then gone from the world while in sight.
	Target->SetActorLocation(FVector(400.0, 100.0, Z));
	Sight.World.StepSeconds(1.0);
	Target->Destroy();
	Sight.World.StepSeconds(1.0);
	EXPECT_EQ(SightRecords(), (TArray<FString>{Seen, Lost, Seen, Lost}));
	EXPECT_FALSE(Sight.Sentry->SeenPawns.Contains(Hidden));
}

TEST(PawnSensing, SeesThePlayersAsTheyAreNowAndOnlyThroughTheirBodies)
{
	FSightWorld Sight;
	AAIWalker* First = Sight.AddTarget(FVector(300.0, 0.0, Z), true);
	AAIWalker* Second = Sight.AddTarget(FVector(500.0, 100.0, Z), false);
	Sight.World.StepSeconds(1.0);
	EXPECT_TRUE(Sight.Sentry->SeenPawns.Contains(First));
	EXPECT_FALSE(Sight.Sentry->SeenPawns.Contains(Second));

	// The player controller moves to the other pawn: the one it left is no longer a player's.
	APlayerController* Player = Cast<APlayerController>(First->GetController());
	ASSERT_NE(Player, nullptr);
	Player->Possess(Second);
	Sight.Sentry->SeenPawns.Reset();
	Sight.World.StepSeconds(1.0);
	EXPECT_FALSE(Sight.Sentry->SeenPawns.Contains(First));
	EXPECT_TRUE(Sight.Sentry->SeenPawns.Contains(Second));

	// A player pawn without a body in the scene is not found, as no overlap query would find it.
	Second->GetCapsuleComponent()->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	Sight.Sentry->SeenPawns.Reset();
	Sight.World.StepSeconds(1.0);
	EXPECT_TRUE(Sight.Sentry->SeenPawns.IsEmpty());
	Second->GetCapsuleComponent()->SetCollisionEnabled(ECollisionEnabled::QueryOnly);

	// A destroyed player controller leaves its pawn to no one.
	Player->Destroy();
	Sight.Sentry->SeenPawns.Reset();
	Sight.World.StepSeconds(1.0);
	EXPECT_TRUE(Sight.Sentry->SeenPawns.IsEmpty());

	// A player controller spawned later counts from then on.
	AITest::Possess<APlayerController>(Sight.World, *First);
	Sight.World.StepSeconds(1.0);
	EXPECT_TRUE(Sight.Sentry->SeenPawns.Contains(First));
	EXPECT_FALSE(Sight.Sentry->SeenPawns.Contains(Second));
}
