/*
 * Starts play in a test world and checks what the player ends up with: the spawn and BeginPlay
 * order, possession, input set-up, view rotation, HUD, movement input and subsystems. Most tests
 * share a fixture that starts play with the journalling classes and keeps pointers to the
 * resulting actors, so each test begins with a possessed pawn and a HUD. The remaining tests start
 * their own world to see which game mode is chosen, or read class defaults without any world.
 * Tests assert that the pointers they depend on are not null before following them.
 */
#include "CorePrinters.h"
#include "Components/InputComponent.h"
#include "Engine/LocalPlayer.h"
#include "FixtureJournal.h"
#include "GameFramework/DefaultPawn.h"
#include "GameFramework/PlayerInput.h"
#include "GameFramework/WorldSettings.h"
#include "Kismet/GameplayStatics.h"
#include "PlayFixtures.h"
#include "WorldTestSupport.h"
#include <gtest/gtest.h>

namespace
{
	class PlayStartTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// The journal outlives a single test, so it is emptied before play starts; emptying it
			// later would lose the first lines.
			FixtureJournal().Empty();
			// The callback stands in for loading a level: it runs after the game mode is spawned
			// and before the player's controller is, which gives Placed its position in the
			// expected order.
			World.StartPlay(AJournalGameMode::StaticClass(), [this](UWorld& InWorld) { Placed = InWorld.SpawnActor<AJournalPlacedActor>(); });
			// The typed getters yield null when the actor is of another class, and the checks
			// below keep set-up from following a null controller, so a test fails on its own
			// assertion instead of crashing here.
			Controller = World->GetFirstPlayerController<AJournalPlayerController>();
			Pawn = Controller ? Controller->GetPawn<AJournalPawn>() : nullptr;
			HUD = Controller ? Controller->GetHUD<AJournalHUD>() : nullptr;
		}

		FTestWorld World;
		AJournalPlacedActor* Placed = nullptr;
		AJournalPlayerController* Controller = nullptr;
		AJournalPawn* Pawn = nullptr;
		AJournalHUD* HUD = nullptr;
	};
}

TEST_F(PlayStartTest, SpawnsTheGameModePlacedActorsThenThePlayersControllerHUDAndPawn)
{
	ASSERT_NE(Controller, nullptr);
	ASSERT_NE(Pawn, nullptr);
	ASSERT_NE(HUD, nullptr);
	AGameModeBase* GameMode = World->GetAuthGameMode<AJournalGameMode>();
	ASSERT_NE(GameMode, nullptr);
	// The order matters as much as the content: the controller comes before the HUD and the pawn,
	// which both belong to it.
	const TArray<AActor*> Expected{World->GetWorldSettings(), GameMode, Placed, Controller, HUD, Pawn};
	EXPECT_EQ(World->GetActors(), Expected);
	TArray<FString> Spawned;
	for (const FGameEventRecord& Record : World.GetEvents().GetRecordsOfCategory(FName(TEXT("Spawn"))))
	{
		Spawned.Add(Record.Text);
	}
	// The world settings are spawned with the world, before a sink can be attached to record them.
	EXPECT_EQ(Spawned, (TArray<FString>{TEXT("JournalGameMode"), TEXT("JournalPlacedActor"), TEXT("JournalPlayerController"),
						   TEXT("JournalHUD"), TEXT("JournalPawn")}));
}

TEST_F(PlayStartTest, BeginPlayComesAfterEveryoneArrivedInSpawnOrder)
{
	// Input set-up comes first because the pawn is possessed while players are being brought in,
	// before any actor begins play. The world settings also begin play, but journal nothing.
	const TArray<FString> Expected{TEXT("Pawn SetupPlayerInputComponent"), TEXT("GameMode BeginPlay"), TEXT("Placed BeginPlay"),
		TEXT("PlayerController BeginPlay"), TEXT("HUD BeginPlay"), TEXT("Pawn BeginPlay")};
	EXPECT_EQ(FixtureJournal(), Expected);
	EXPECT_TRUE(World->HasBegunPlay());
	ASSERT_NE(Pawn, nullptr);
	EXPECT_EQ(Pawn->ControllerAtBeginPlay, Controller) << "the pawn is possessed before its BeginPlay";
	EXPECT_EQ(HUD->OwnerAtBeginPlay, Controller);
}

TEST_F(PlayStartTest, ThePlayerPossessesThePawnAndOwnsTheHUD)
{
	ASSERT_NE(Pawn, nullptr);
	EXPECT_EQ(Pawn->GetController(), Controller);
	// Possession also makes the controller the pawn's owner, so both links are checked.
	EXPECT_EQ(Pawn->GetOwner(), Controller);
	EXPECT_TRUE(Pawn->IsPlayerControlled());
	EXPECT_TRUE(Pawn->IsLocallyControlled());
	EXPECT_EQ(HUD->GetOwningPlayerController(), Controller);
	EXPECT_EQ(HUD->GetOwningPawn(), Pawn);
	EXPECT_EQ(HUD->GetOwner(), Controller);
	ULocalPlayer* Player = Controller->GetLocalPlayer();
	ASSERT_NE(Player, nullptr);
	EXPECT_EQ(Player->PlayerController, Controller);
	EXPECT_EQ(World.GetDriver().GetLocalPlayers(), TArray<ULocalPlayer*>{Player});
	// A pawn and a world both work as the context object, as either leads to the same world. Index
	// 1 gives null because there is a single player.
	EXPECT_EQ(UGameplayStatics::GetPlayerController(Pawn, 0), Controller);
	EXPECT_EQ(UGameplayStatics::GetPlayerController(Pawn, 1), nullptr);
	EXPECT_EQ(UGameplayStatics::GetPlayerPawn(World.Get(), 0), Pawn);
}

TEST_F(PlayStartTest, PlayerLookUpsFollowTheControllersAsTheyComeAndGo)
{
	ASSERT_NE(Controller, nullptr);
	APlayerController* Second = World->SpawnActor<APlayerController>();
	ASSERT_NE(Second, nullptr);
	EXPECT_EQ(World->GetFirstPlayerController(), Controller);
	EXPECT_EQ(UGameplayStatics::GetPlayerController(World.Get(), 1), Second);
	// An index is a place among the current controllers, not a lasting identity: once the first is
	// destroyed, Second moves from index 1 to 0 and index 1 is empty.
	Controller->Destroy();
	EXPECT_EQ(World->GetFirstPlayerController(), Second);
	EXPECT_EQ(UGameplayStatics::GetPlayerController(World.Get(), 0), Second);
	EXPECT_EQ(UGameplayStatics::GetPlayerController(World.Get(), 1), nullptr);
}

TEST_F(PlayStartTest, ThePawnSetsUpItsPlayersInputOnce)
{
	ASSERT_NE(Pawn, nullptr);
	EXPECT_EQ(Pawn->SetupCalls, 1);
	ASSERT_NE(Pawn->SetupInput, nullptr);
	// The component handed to the set-up call must be the one the pawn keeps, or bindings made
	// there would never receive input.
	EXPECT_EQ(Pawn->SetupInput, Pawn->InputComponent);
	// No project sets input classes here: the engine's own are made.
	EXPECT_EQ(Pawn->SetupInput->GetClass(), UInputComponent::StaticClass());
	EXPECT_EQ(Pawn->SetupInput->GetOwner(), Pawn);
	EXPECT_TRUE(Pawn->SetupInput->IsRegistered());
	// The controller has an input component of its own, separate from the pawn's.
	ASSERT_NE(Controller->InputComponent, nullptr);
	EXPECT_EQ(Controller->InputComponent->GetOwner(), Controller);
	ASSERT_NE(Controller->PlayerInput, nullptr);
	EXPECT_EQ(Controller->PlayerInput->GetClass(), UPlayerInput::StaticClass());
}

TEST_F(PlayStartTest, PossessingAnotherPawnReleasesTheFirst)
{
	ASSERT_NE(Pawn, nullptr);
	// Kept before possession changes, because the release clears the pawn's own pointer and the
	// old component could no longer be reached through it.
	UInputComponent* FirstInput = Pawn->InputComponent;
	// The yaw of 45 differs from the starting control rotation of 0, so the check on the
	// controller's yaw below can tell that it was taken from this pawn.
	AJournalPawn* Other = World.Spawn<AJournalPawn>(AJournalPawn::StaticClass(), FVector(0.0, 0.0, 0.0), FRotator(0.0, 45.0, 0.0));
	Controller->Possess(Other);
	EXPECT_EQ(Controller->GetPawn(), Other);
	EXPECT_EQ(Other->GetController(), Controller);
	EXPECT_EQ(Pawn->GetController(), nullptr);
	EXPECT_EQ(Pawn->InputComponent, nullptr);
	EXPECT_TRUE(FirstInput->IsBeingDestroyed());
	// The new pawn gets its own set-up call, with its own count.
	EXPECT_EQ(Other->SetupCalls, 1);
	EXPECT_NEAR(Controller->GetControlRotation().Yaw, 45.0, 1e-9) << "the controller looks where its new pawn faces";
}

TEST_F(PlayStartTest, LookInputTurnsTheControlRotationAtTheNextTickWithinTheViewLimits)
{
	ASSERT_NE(Pawn, nullptr);
	// Input is added up in degrees without scaling: 30 and 20 here become a yaw of 30 and a pitch
	// of 20 after one step.
	Pawn->AddControllerYawInput(30.f);
	Pawn->AddControllerPitchInput(20.f);
	EXPECT_EQ(Controller->GetControlRotation().Yaw, 0.0) << "applied when the controller ticks";
	World.Step(1);
	EXPECT_NEAR(Controller->GetControlRotation().Yaw, 30.0, 1e-6);
	EXPECT_NEAR(Controller->GetControlRotation().Pitch, 20.0, 1e-6);
	EXPECT_NEAR(Pawn->GetActorRotation().Yaw, 30.0, 1e-6) << "the pawn takes the controller's yaw";
	EXPECT_NEAR(Pawn->GetActorRotation().Pitch, 0.0, 1e-6) << "but not its pitch";
	EXPECT_EQ(Pawn->GetControlRotation(), Controller->GetControlRotation());

	// The pitch is already 20, so this would reach 120; the view limit stops it at 89.9.
	Pawn->AddControllerPitchInput(100.f);
	World.Step(1);
	EXPECT_NEAR(Controller->GetControlRotation().Pitch, 89.9, 1e-4);
	// From 89.9 this would reach -110.1, and the lower limit stops it at -89.9.
	Pawn->AddControllerPitchInput(-200.f);
	World.Step(1);
	// The same angle may be held as 270.1, so it is brought into the range around zero before
	// comparing.
	EXPECT_NEAR(FRotator::NormalizeAxis(Controller->GetControlRotation().Pitch), -89.9, 1e-4);
}

TEST_F(PlayStartTest, AnInstigatorLeadsToItsController)
{
	ASSERT_NE(Pawn, nullptr);
	FActorSpawnParameters Params;
	// The instigator is a pawn; the controller is found through it, so the spawned actor needs no
	// link of its own to the controller.
	Params.Instigator = Pawn;
	AActor* Projectile = World->SpawnActor<AActor>(Params);
	EXPECT_EQ(Projectile->GetInstigator<AJournalPawn>(), Pawn);
	EXPECT_EQ(Projectile->GetInstigatorController(), Controller);
}

TEST_F(PlayStartTest, ANewHUDReplacesTheOldOne)
{
	ASSERT_NE(HUD, nullptr);
	// The new HUD has the same class as the old one, so only comparing the pointers shows that it
	// was replaced.
	Controller->ClientSetHUD(AJournalHUD::StaticClass());
	EXPECT_NE(Controller->GetHUD(), HUD);
	EXPECT_TRUE(HUD->IsActorBeingDestroyed());
	EXPECT_EQ(Controller->GetHUD()->GetOwningPlayerController(), Controller);
}

TEST_F(PlayStartTest, ADestroyedPawnIsReleasedByItsController)
{
	ASSERT_NE(Pawn, nullptr);
	Pawn->Destroy();
	// The link is cut on both sides. The pawn can still be read after Destroy because its object
	// stays until garbage is collected.
	EXPECT_EQ(Controller->GetPawn(), nullptr);
	EXPECT_EQ(Pawn->GetController(), nullptr);
	EXPECT_EQ(UGameplayStatics::GetPlayerPawn(World.Get(), 0), nullptr);
}

TEST_F(PlayStartTest, MovementInputAccumulatesUntilConsumed)
{
	ASSERT_NE(Pawn, nullptr);
	// Each call adds direction times scale: (1, 0, 0) at 0.5 and (0, 1, 0) at the default scale of
	// 1 sum to (0.5, 1, 0).
	Pawn->AddMovementInput(FVector(1.0, 0.0, 0.0), 0.5f);
	Pawn->AddMovementInput(FVector(0.0, 1.0, 0.0));
	EXPECT_EQ(Pawn->GetPendingMovementInputVector(), FVector(0.5, 1.0, 0.0));
	// Consuming returns the sum, sets the pending vector back to zero and keeps the value as the
	// last input, which the next two checks read.
	EXPECT_EQ(Pawn->ConsumeMovementInputVector(), FVector(0.5, 1.0, 0.0));
	EXPECT_EQ(Pawn->GetPendingMovementInputVector(), FVector::ZeroVector);
	EXPECT_EQ(Pawn->GetLastMovementInputVector(), FVector(0.5, 1.0, 0.0));
}

TEST_F(PlayStartTest, EachLocalPlayerHasItsSubsystems)
{
	ULocalPlayer* Player = Controller->GetLocalPlayer();
	UJournalSubsystem* Subsystem = Player->GetSubsystem<UJournalSubsystem>();
	ASSERT_NE(Subsystem, nullptr);
	EXPECT_EQ(Subsystem->Initializations, 1);
	EXPECT_EQ(Subsystem->GetLocalPlayer(), Player);
	// Asking again must give the same object, not make another one.
	EXPECT_EQ(Player->GetSubsystem<UJournalSubsystem>(), Subsystem);
	// An abstract class cannot be instantiated, so it is passed over when the player's subsystems
	// are made.
	EXPECT_EQ(Player->GetSubsystem<UAbstractJournalSubsystem>(), nullptr);

	FString Error;
	ULocalPlayer* Second = World.GetDriver().CreateLocalPlayer(1, Error, false);
	ASSERT_NE(Second, nullptr);
	// Subsystems belong to one player, so a second player must not be handed the first one's.
	EXPECT_NE(Second->GetSubsystem<UJournalSubsystem>(), Subsystem);
}

TEST(PlayStart, TheEngineDefaultsMakeADefaultPawnHUDAndController)
{
	FTestWorld World;
	// With no class from the caller and none in the world settings, the engine's own game mode is
	// used.
	World.StartPlay(nullptr);
	AGameModeBase* GameMode = World->GetAuthGameMode();
	ASSERT_NE(GameMode, nullptr);
	// Compares the exact class, since a cast would also accept a derived one.
	EXPECT_EQ(GameMode->GetClass(), AGameModeBase::StaticClass());
	APlayerController* Controller = World->GetFirstPlayerController();
	ASSERT_NE(Controller, nullptr);
	EXPECT_EQ(Controller->GetClass(), APlayerController::StaticClass());
	ASSERT_NE(Controller->GetHUD(), nullptr);
	EXPECT_EQ(Controller->GetHUD()->GetClass(), AHUD::StaticClass());
	ASSERT_NE(Controller->GetPawn(), nullptr);
	EXPECT_EQ(Controller->GetPawn()->GetClass(), ADefaultPawn::StaticClass());
}

TEST(PlayStart, WorldSettingsNameTheGameModeWhenTheCallerDoesNot)
{
	FTestWorld World;
	// Must be set before StartPlay, which is when the game mode class is chosen.
	World->GetWorldSettings()->DefaultGameMode = AJournalGameMode::StaticClass();
	World.StartPlay(nullptr);
	EXPECT_NE(World->GetAuthGameMode<AJournalGameMode>(), nullptr);
}

TEST(GameModeBase, ClassIsTheEnginesGameConfigNotPlaceableTransient)
{
	UClass* Class = AGameModeBase::StaticClass();
	EXPECT_EQ(Class->GetConfigName(), FString(TEXT("Game")));
	EXPECT_TRUE(Class->HasAllClassFlags(CLASS_NotPlaceable | CLASS_Transient));
	AGameModeBase* Defaults = Class->GetDefaultObject<AGameModeBase>();
	// The star turns the class wrapper into a plain class pointer, so both sides compare as
	// pointers.
	EXPECT_EQ(*Defaults->DefaultPawnClass, ADefaultPawn::StaticClass());
	EXPECT_EQ(*Defaults->HUDClass, AHUD::StaticClass());
	EXPECT_EQ(*Defaults->PlayerControllerClass, APlayerController::StaticClass());
	EXPECT_TRUE(AHUD::StaticClass()->HasAllClassFlags(CLASS_NotPlaceable | CLASS_Transient));
	EXPECT_EQ(AHUD::StaticClass()->GetConfigName(), FString(TEXT("Game")));
}
