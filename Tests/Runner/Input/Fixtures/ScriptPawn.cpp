/*
 * Turns enhanced input into counts and journal entries that tests read after a play. BeginPlay
 * adds the mapping context for the local player, and SetupPlayerInputComponent binds the actions;
 * input reaches the handlers only with both in place. The start of a jump also hits each script
 * target in the world, so one key press can change other actors that a script waits on.
 */
#include "ScriptPawn.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "EnhancedInputComponent.h"
#include "EnhancedInputSubsystems.h"
#include "EngineUtils.h"
#include "GameFramework/PlayerController.h"
#include "ScriptTarget.h"

AScriptPawn::AScriptPawn(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
}

void AScriptPawn::BeginPlay()
{
	Super::BeginPlay();
	// Without a player controller there is no local player to give the context to, so nothing is
	// added.
	if (const APlayerController* PlayerController = Cast<APlayerController>(Controller))
	{
		if (UEnhancedInputLocalPlayerSubsystem* Subsystem =
				ULocalPlayer::GetSubsystem<UEnhancedInputLocalPlayerSubsystem>(PlayerController->GetLocalPlayer()))
		{
			Subsystem->AddMappingContext(MappingContext, 0);
		}
	}
}

void AScriptPawn::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
	if (UEnhancedInputComponent* Input = Cast<UEnhancedInputComponent>(PlayerInputComponent))
	{
		// Started and Completed mark the two ends of a press, while Triggered comes on each frame
		// between, so Jumps counts frames held and not presses.
		Input->BindAction(JumpAction, ETriggerEvent::Started, this, &AScriptPawn::JumpStarted);
		Input->BindAction(JumpAction, ETriggerEvent::Triggered, this, &AScriptPawn::Jump);
		Input->BindAction(JumpAction, ETriggerEvent::Completed, this, &AScriptPawn::JumpCompleted);
		Input->BindAction(LookAction, ETriggerEvent::Triggered, this, &AScriptPawn::Look);
		Input->BindAction(WaveAction, ETriggerEvent::Started, this, &AScriptPawn::WaveStarted);
		Input->BindAction(WaveAction, ETriggerEvent::Completed, this, &AScriptPawn::WaveCompleted);
	}
}

void AScriptPawn::Look(const FInputActionValue& Value)
{
	++Looks;
	const FVector2D LookAxis = Value.Get<FVector2D>();
	AddControllerYawInput(static_cast<float>(LookAxis.X));
	AddControllerPitchInput(static_cast<float>(LookAxis.Y));
}

void AScriptPawn::JumpStarted()
{
	Note(TEXT("JumpStarted"));
	// Gathered first: a target that breaks leaves the world's list as it is walked.
	TArray<AScriptTarget*> Targets;
	for (TActorIterator<AScriptTarget> It(GetWorld()); It; ++It)
	{
		Targets.Add(*It);
	}
	for (AScriptTarget* Target : Targets)
	{
		Target->TakeHit();
	}
}

void AScriptPawn::Note(const TCHAR* What)
{
	// Tests split the entry at its first space, so What must not contain one.
	Journal.Add(FString::Printf(TEXT("%s %llu"), What, static_cast<unsigned long long>(GetWorld()->GetFrameNumber())));
}
