#pragma once

#include "CoreMinimal.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/Pawn.h"
#include "InputActionValue.h"
#include "InputTriggers.h"
#include "InputTestPawn.generated.h"

class UInputAction;
struct FInputActionInstance;

// A pawn whose input handlers write down what they receive, "<what> <frame>", in the order called.
UCLASS()
class AInputTestPawn : public APawn
{
	GENERATED_BODY()

public:
	AInputTestPawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Bound in SetupPlayerInputComponent as the game's characters bind theirs: Triggered to Jump, Completed
	// to Land, and only on an enhanced input component. Set on the class default object before play.
	UPROPERTY(EditAnywhere)
	UInputAction* JumpAction = nullptr;

	void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;

	void Jump() { Note(TEXT("Jump")); }
	void Land() { Note(TEXT("Land")); }
	void Started() { Note(TEXT("Started")); }
	void Triggered() { Note(TEXT("Triggered")); }
	void Ongoing() { Note(TEXT("Ongoing")); }
	void Completed() { Note(TEXT("Completed")); }
	void Canceled() { Note(TEXT("Canceled")); }
	void Value(const FInputActionValue& InValue);
	void Instance(const FInputActionInstance& InInstance);
	// As the game's characters look: yaw by X, pitch by Y.
	void Look(const FInputActionValue& InValue);
	// Runs OnTouched, to change things in the middle of a frame's handlers.
	void Touch();

	TArray<FString> Journal;
	TArray<FInputActionValue> Values;
	TArray<float> ElapsedTimes;
	TFunction<void()> OnTouched;
	int32 SetupCalls = 0;
	UInputComponent* SetupComponent = nullptr;

private:
	void Note(const TCHAR* What);
};

UCLASS()
class AInputTestGameMode : public AGameModeBase
{
	GENERATED_BODY()

public:
	AInputTestGameMode();
};

// Ongoing while actuated and never triggered, as a charge let go too early: its release cancels.
UCLASS()
class UTestChargeTrigger : public UInputTrigger
{
	GENERATED_BODY()

protected:
	ETriggerState UpdateState_Implementation(const UEnhancedPlayerInput* PlayerInput, const FInputActionValue& ModifiedValue,
		const FInputActionValue& LastValue, float DeltaTime) const override;
};
