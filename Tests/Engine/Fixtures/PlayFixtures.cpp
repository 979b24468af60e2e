/*
 * Gives tests a set of play classes that write to one shared journal, so the order of events
 * across different objects can be compared. The BeginPlay overrides call their base first, so
 * entries caused by the base call come before their own.
 */
#include "PlayFixtures.h"
#include "FixtureJournal.h"

TArray<FString>& FixtureJournal()
{
	// Created on the first call and kept until the process ends. Callers get a reference, so
	// emptying it empties it for everyone.
	static TArray<FString> Journal;
	return Journal;
}

AJournalPawn::AJournalPawn(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
}

void AJournalPawn::BeginPlay()
{
	Super::BeginPlay();
	// Stored now because the controller may change later.
	ControllerAtBeginPlay = GetController();
	FixtureJournal().Add(TEXT("Pawn BeginPlay"));
}

void AJournalPawn::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
	Super::SetupPlayerInputComponent(PlayerInputComponent);
	SetupInput = PlayerInputComponent;
	++SetupCalls;
	FixtureJournal().Add(TEXT("Pawn SetupPlayerInputComponent"));
}

void AJournalHUD::BeginPlay()
{
	Super::BeginPlay();
	OwnerAtBeginPlay = GetOwningPlayerController();
	FixtureJournal().Add(TEXT("HUD BeginPlay"));
}

void AJournalPlayerController::BeginPlay()
{
	Super::BeginPlay();
	FixtureJournal().Add(TEXT("PlayerController BeginPlay"));
}

AJournalGameMode::AJournalGameMode()
{
	// Choosing this game mode brings in the journal versions of all three classes.
	DefaultPawnClass = AJournalPawn::StaticClass();
	HUDClass = AJournalHUD::StaticClass();
	PlayerControllerClass = AJournalPlayerController::StaticClass();
}

void AJournalGameMode::BeginPlay()
{
	Super::BeginPlay();
	FixtureJournal().Add(TEXT("GameMode BeginPlay"));
}

void AJournalPlacedActor::BeginPlay()
{
	Super::BeginPlay();
	FixtureJournal().Add(TEXT("Placed BeginPlay"));
}

void UJournalSubsystem::Initialize(FSubsystemCollectionBase& Collection)
{
	Super::Initialize(Collection);
	++Initializations;
}
