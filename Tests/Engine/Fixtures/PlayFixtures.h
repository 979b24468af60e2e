/*
 * Gives the play tests a pawn, HUD, controller, game mode and placed actor that each override
 * BeginPlay, so the order in which play reaches them can be observed. The pawn and HUD also keep
 * what they saw at that moment in public fields, which start null and are read once play has
 * started. Two local player subsystems complete the set: a concrete one that counts its
 * initialisations and an abstract one that can have no instance.
 */
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/HUD.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "Subsystems/LocalPlayerSubsystem.h"
#include "PlayFixtures.generated.h"

// A pawn that notes whether it had its controller at BeginPlay and what input it was given.
UCLASS()
class AJournalPawn : public APawn
{
	GENERATED_BODY()

public:
	AJournalPawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;

	AController* ControllerAtBeginPlay = nullptr;
	UInputComponent* SetupInput = nullptr;
	// Counts calls rather than noting that one happened, so a second input set-up for the same
	// possession shows.
	int32 SetupCalls = 0;

protected:
	void BeginPlay() override;
};

UCLASS()
class AJournalHUD : public AHUD
{
	GENERATED_BODY()

public:
	APlayerController* OwnerAtBeginPlay = nullptr;

protected:
	void BeginPlay() override;
};

UCLASS()
class AJournalPlayerController : public APlayerController
{
	GENERATED_BODY()

protected:
	void BeginPlay() override;
};

UCLASS()
class AJournalGameMode : public AGameModeBase
{
	GENERATED_BODY()

public:
	AJournalGameMode();

protected:
	void BeginPlay() override;
};

// A level's placed actor.
UCLASS()
class AJournalPlacedActor : public AActor
{
	GENERATED_BODY()

protected:
	void BeginPlay() override;
};

UCLASS()
class UJournalSubsystem : public ULocalPlayerSubsystem
{
	GENERATED_BODY()

public:
	void Initialize(FSubsystemCollectionBase& Collection) override;

	int32 Initializations = 0;
};

UCLASS(Abstract)
class UAbstractJournalSubsystem : public ULocalPlayerSubsystem
{
	GENERATED_BODY()
};
