#pragma once

#include "CoreMinimal.h"

class ACharacter;
class APawn;
class UCameraComponent;
class UEnhancedInputComponent;
class UInputAction;
class UInputMappingContext;
class USpringArmComponent;
struct FInputActionValue;

// What the module's characters seen from behind share: their capsule and movement values, the camera on a
// spring arm that follows the controller, the local player's mapping context, the jump bindings, and walking
// and looking relative to the controller's heading.
struct FBackViewControls
{
	// Capsule, controller rotation kept off the character, and the movement values; in a constructor.
	static void SetUpMovement(ACharacter& Character);

	// The "CameraBoom" spring arm on the root and the "FollowCamera" at its end; in a constructor.
	static void CreateCameraRig(ACharacter& Character, USpringArmComponent*& OutCameraBoom, UCameraComponent*& OutFollowCamera);

	// Only for a pawn of a player controller whose local player has the enhanced input.
	static void AddMappingContext(const APawn& Pawn, const UInputMappingContext* MappingContext);

	// Bound as the character's virtual operations, so that an override of Jump is the one that runs.
	static void BindJump(UEnhancedInputComponent& Input, const UInputAction* JumpAction, ACharacter& Character);

	// X walks sideways, Y forward, along the controller's yaw alone.
	static void AddMovementInput(APawn& Pawn, const FInputActionValue& Value);

	static void AddLookInput(APawn& Pawn, const FInputActionValue& Value);
};
