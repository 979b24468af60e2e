// Pawns that AI controllers possess on their own, by their AutoPossessAI and AIControllerClass, as the
// level places them or as they are spawned later.
#include "AITestController.h"
#include "AITestWorld.h"
#include "AIWalkerNeverPossessed.h"
#include "AIWalkerPossessedAlways.h"
#include "AIWalkerPossessedWhenSpawned.h"
#include "GameFramework/GameModeBase.h"

namespace
{
	struct FPossessionCase
	{
		const char* Name;
		UClass* (*Class)();
		bool bPlacedPossessed;
		bool bSpawnedPossessed;
	};

	const FPossessionCase PossessionCases[] = {
		{"PlacedInWorld", &AAIWalker::StaticClass, true, false},
		{"Spawned", &AAIWalkerPossessedWhenSpawned::StaticClass, false, true},
		{"PlacedInWorldOrSpawned", &AAIWalkerPossessedAlways::StaticClass, true, true},
		{"Disabled", &AAIWalkerNeverPossessed::StaticClass, false, false},
	};

	bool IsPossessedByAI(const APawn* Pawn)
	{
		const AAIController* Controller = Pawn ? Cast<AAIController>(Pawn->GetController()) : nullptr;
		return Controller && Controller->GetPawn() == Pawn;
	}
}

TEST(AIPossession, PlacedAndSpawnedPawnsArePossessedAsTheirAutoPossessAISays)
{
	for (const FPossessionCase& Case : PossessionCases)
	{
		SCOPED_TRACE(Case.Name);
		FTestWorld World;
		APawn* Placed = nullptr;
		World.StartPlay(AGameModeBase::StaticClass(),
			[&](UWorld& Target) { Placed = Target.SpawnActor<APawn>(Case.Class(), FVector(0.0, 0.0, 500.0), FRotator::ZeroRotator); });
		APawn* Spawned = World->SpawnActor<APawn>(Case.Class(), FVector(300.0, 0.0, 500.0), FRotator::ZeroRotator);
		ASSERT_NE(Placed, nullptr);
		ASSERT_NE(Spawned, nullptr);
		EXPECT_EQ(IsPossessedByAI(Placed), Case.bPlacedPossessed);
		EXPECT_EQ(IsPossessedByAI(Spawned), Case.bSpawnedPossessed);
		EXPECT_FALSE(World->bStartup);
	}
}

TEST(AIPossession, TheDefaultControllerIsTheAIModulesAndAPawnMayNameItsOwnOrNone)
{
	EXPECT_EQ(*AAIWalker::StaticClass()->GetDefaultObject<AAIWalker>()->AIControllerClass, AAIController::StaticClass());

	FTestWorld World;
	World.BeginPlay();
	AAIWalkerPossessedWhenSpawned* Default = AITest::SpawnWalker<AAIWalkerPossessedWhenSpawned>(World, FVector(0.0, 0.0, 500.0));
	EXPECT_EQ(Default->GetController()->GetClass(), AAIController::StaticClass());

	AAIWalkerNeverPossessed* Named = AITest::SpawnWalker<AAIWalkerNeverPossessed>(World, FVector(300.0, 0.0, 500.0));
	Named->AIControllerClass = AAITestController::StaticClass();
	Named->SpawnDefaultController();
	ASSERT_TRUE(IsPossessedByAI(Named));
	EXPECT_EQ(Named->GetController()->GetClass(), AAITestController::StaticClass());
	// A pawn with a controller keeps it.
	AController* First = Named->GetController();
	Named->SpawnDefaultController();
	EXPECT_EQ(Named->GetController(), First);

	AAIWalkerNeverPossessed* None = AITest::SpawnWalker<AAIWalkerNeverPossessed>(World, FVector(600.0, 0.0, 500.0));
	None->AIControllerClass = nullptr;
	None->SpawnDefaultController();
	EXPECT_EQ(None->GetController(), nullptr);
}

TEST(AIPossession, AnAIControlledCharacterWalksOnItsOwn)
{
	FTestWorld World;
	World.BeginPlay();
	AITest::AddFloor(World);
	AAIWalkerPossessedWhenSpawned* Walker = AITest::SpawnWalker<AAIWalkerPossessedWhenSpawned>(World, FVector(0.0, 0.0, AITest::StandZ));
	World.Step(2);
	const FVector Start = Walker->GetActorLocation();
	for (int32 Frame = 0; Frame < 60; ++Frame)
	{
		Walker->AddMovementInput(FVector(1.0, 0.0, 0.0));
		World.Step(1);
	}
	EXPECT_GT(Walker->GetActorLocation().X - Start.X, 300.0);
	EXPECT_TRUE(Walker->GetCharacterMovement()->IsMovingOnGround());
}
