#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Character.h"
#include "CameraRigCharacter.generated.h"

class UCameraComponent;
class USpringArmComponent;

// A character with a follow camera as the game builds it: a spring arm on the root, 400 long, turning
// with the controller, and a camera at its end that keeps the arm's rotation.
UCLASS()
class ACameraRigCharacter : public ACharacter
{
	GENERATED_BODY()

public:
	ACameraRigCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	USpringArmComponent* CameraBoom = nullptr;

	UPROPERTY()
	UCameraComponent* FollowCamera = nullptr;
};
