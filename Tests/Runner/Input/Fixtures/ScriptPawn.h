#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Pawn.h"
#include "InputActionValue.h"
#include "ScriptPawn.generated.h"

class UInputAction;
class UInputMappingContext;

// A pawn that takes input as the game's characters do (its context added at begin play, its actions bound
// on an enhanced input component) and notes what its handlers get, "<what> <frame>". Its jump strikes every
// script target.
UCLASS()
class AScriptPawn : public APawn
{
	GENERATED_BODY()

public:
	AScriptPawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere)
	UInputMappingContext* MappingContext = nullptr;
	UPROPERTY(EditAnywhere)
	UInputAction* JumpAction = nullptr;
	UPROPERTY(EditAnywhere)
	UInputAction* LookAction = nullptr;
	UPROPERTY(EditAnywhere)
	UInputAction* WaveAction = nullptr;

	void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;

	TArray<FString> Journal;
	int32 Jumps = 0;
	int32 Looks = 0;

protected:
	void BeginPlay() override;

private:
	void JumpStarted();
	void Jump() { ++Jumps; }
	void JumpCompleted() { Note(TEXT("JumpCompleted")); }
	void Look(const FInputActionValue& Value);
	void WaveStarted() { Note(TEXT("WaveStarted")); }
	void WaveCompleted() { Note(TEXT("WaveCompleted")); }
	void Note(const TCHAR* What);
};
