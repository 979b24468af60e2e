/*
 * The handlers turn input events into journal entries, and Value and Instance also store what they
 * were given, so a test can step the world and then compare order, frame and payload. Look is the
 * exception: it writes nothing and turns the controller instead. SetupPlayerInputComponent counts
 * the call and keeps its argument before the cast, so setup can be checked on a plain input
 * component as well.
 */
#include "InputTestPawn.h"
#include "EnhancedInputComponent.h"
#include "Engine/World.h"

AInputTestPawn::AInputTestPawn(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
}

void AInputTestPawn::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
	++SetupCalls;
	SetupComponent = PlayerInputComponent;
	UEnhancedInputComponent* Input = Cast<UEnhancedInputComponent>(PlayerInputComponent);
	if (!Input)
	{
		return;
	}
	Input->BindAction(JumpAction, ETriggerEvent::Triggered, this, &AInputTestPawn::Jump);
	Input->BindAction(JumpAction, ETriggerEvent::Completed, this, &AInputTestPawn::Land);
}

void AInputTestPawn::Value(const FInputActionValue& InValue)
{
	Values.Add(InValue);
	Note(TEXT("Value"));
}

void AInputTestPawn::Instance(const FInputActionInstance& InInstance)
{
	Values.Add(InInstance.GetValue());
	ElapsedTimes.Add(InInstance.GetElapsedTime());
	Note(TEXT("Instance"));
}

void AInputTestPawn::Look(const FInputActionValue& InValue)
{
	const FVector2D LookAxis = InValue.Get<FVector2D>();
	AddControllerYawInput(static_cast<float>(LookAxis.X));
	AddControllerPitchInput(static_cast<float>(LookAxis.Y));
}

void AInputTestPawn::Touch()
{
	// Written before the callback runs, because OnTouched may destroy this pawn or change its
	// bindings, and Note needs the pawn's world for the frame number.
	Note(TEXT("Touch"));
	if (OnTouched)
	{
		OnTouched();
	}
}

void AInputTestPawn::Note(const TCHAR* What)
{
	Journal.Add(FString::Printf(TEXT("%s %llu"), What, static_cast<unsigned long long>(GetWorld()->GetFrameNumber())));
}

AInputTestGameMode::AInputTestGameMode()
{
	DefaultPawnClass = AInputTestPawn::StaticClass();
}

ETriggerState UTestChargeTrigger::UpdateState_Implementation(const UEnhancedPlayerInput* PlayerInput, const FInputActionValue& ModifiedValue,
	const FInputActionValue& LastValue, float DeltaTime) const
{
	(void)PlayerInput;
	(void)LastValue;
	(void)DeltaTime;
	return IsActuated(ModifiedValue) ? ETriggerState::Ongoing : ETriggerState::None;
}
