// Pawns that AI controllers possess on their own, by their AutoPossessAI and AIControllerClass, as the
// level places them or as they are spawned later.
#include "AITestController.h"
#include "AITestWorld.h"
#include "AIWalkerNeverPossessed.h"
#include "AIWalkerPossessedAlways.h"
#include "AIWalkerPossessedWhenSpawned.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/WeakObjectPtr.h"

namespace
{
	// One AutoPossessAI setting, through a walker class that has it, and whether such a pawn
	// should get an AI controller when placed and when spawned.
	struct FPossessionCase
	{
		const char* Name;
		// Holds the address of StaticClass, not its result, so that building the table at program
		// start asks for no class; the test calls it once it runs.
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
		// A null pawn, a pawn without a controller and a pawn with a player's controller all give
		// null here, and so count as not possessed.
		const AAIController* Controller = Pawn ? Cast<AAIController>(Pawn->GetController()) : nullptr;
		// Both ends of the link have to agree: the pawn names the controller and the controller
		// names the pawn.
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
		// The pawn spawned inside the callback stands for one the level places; the one spawned
		// after StartPlay has returned comes in during play.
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
	// Read from the class default object, so no world or spawned pawn is needed.
	EXPECT_EQ(*AAIWalker::StaticClass()->GetDefaultObject<AAIWalker>()->AIControllerClass, AAIController::StaticClass());

	FTestWorld World;
	World.BeginPlay();
	AAIWalkerPossessedWhenSpawned* Default = AITest::SpawnWalker<AAIWalkerPossessedWhenSpawned>(World, FVector(0.0, 0.0, 500.0));
	EXPECT_EQ(Default->GetController()->GetClass(), AAIController::StaticClass());

	// This class gets no controller on its own, which leaves time to change AIControllerClass
	// before SpawnDefaultController uses it.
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
	// With no class to spawn from, the call leaves the pawn without a controller.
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
	// Lets the walker settle on the floor before its start is noted.
	World.Step(2);
	const FVector Start = Walker->GetActorLocation();
	for (int32 Frame = 0; Frame < 60; ++Frame)
	{
		// Character movement uses up the input at each update, so it is added again before every
		// frame.
		Walker->AddMovementInput(FVector(1.0, 0.0, 0.0));
		World.Step(1);
	}
	// 60 frames are one second, in which a walker at its top speed of 500 covers at most 500; 300
	// leaves room for speeding up from rest.
	EXPECT_GT(Walker->GetActorLocation().X - Start.X, 300.0);
	EXPECT_TRUE(Walker->GetCharacterMovement()->IsMovingOnGround());
}

TEST(AIPossession, AnAIControllerGoesWithItsDestroyedPawnAndAPlayersControllerStays)
{
	FTestWorld World;
	World.StartPlay(AGameModeBase::StaticClass());
	APlayerController* Player = World->GetFirstPlayerController();
	ASSERT_NE(Player, nullptr);
	APawn* PlayerPawn = Player->GetPawn();
	ASSERT_NE(PlayerPawn, nullptr);

	// Many come and go, as enemies do: none of their controllers may stay behind.
	for (int32 Round = 0; Round < 3; ++Round)
	{
		SCOPED_TRACE(Round);
		AAIWalkerPossessedWhenSpawned* Walker = AITest::SpawnWalker<AAIWalkerPossessedWhenSpawned>(World, FVector(300.0, 0.0, 500.0));
		ASSERT_TRUE(IsPossessedByAI(Walker));
		AController* Controller = Walker->GetController();
		// A weak pointer does not keep the controller alive, so it can show whether the collection
		// below really freed it.
		const TWeakObjectPtr<AController> WeakController = Controller;
		// Counted with the walker and its controller both in the world; Destroy must take out the
		// two of them, hence the 2 below.
		const int32 ActorsWithWalker = World->GetActors().Num();

		Walker->Destroy();
		// The raw pointers can still be read after Destroy, since the objects stay in memory until
		// garbage is collected; they must not be used after CollectGarbage.
		EXPECT_TRUE(Controller->IsActorBeingDestroyed());
		EXPECT_EQ(Controller->GetPawn(), nullptr);
		EXPECT_EQ(Walker->GetController(), nullptr);
		EXPECT_EQ(World->GetActors().Num(), ActorsWithWalker - 2);
		CollectGarbage();
		// Passing true accepts objects that are only marked for destruction too, so false means
		// the controller is gone and not merely marked.
		EXPECT_FALSE(WeakController.IsValid(true));
	}

	PlayerPawn->Destroy();
	EXPECT_FALSE(Player->IsActorBeingDestroyed());
	EXPECT_EQ(Player->GetPawn(), nullptr);
	EXPECT_EQ(World->GetFirstPlayerController(), Player);
}
