/*
 * Connects a plain playable character to the shared back-view controls: the constructor builds
 * movement and camera, BeginPlay adds the mapping context, and the bound actions forward their
 * values.
 */
#include "Characters/MossgraveCharacter.h"
#include "Characters/BackViewControls.h"
#include "EnhancedInputComponent.h"
#include "InputActionValue.h"

AMossgraveCharacter::AMossgraveCharacter()
	: CameraBoom(nullptr)
	, FollowCamera(nullptr)
	, DefaultMappingContext(nullptr)
	, JumpAction(nullptr)
	, MoveAction(nullptr)
	, LookAction(nullptr)
{
	// Both calls have to stay in the constructor, because the camera rig creates default
	// subobjects, which the engine permits only there.
	FBackViewControls::SetUpMovement(*this);
	FBackViewControls::CreateCameraRig(*this, CameraBoom, FollowCamera);
}

void AMossgraveCharacter::BeginPlay()
{
	Super::BeginPlay();
	FBackViewControls::AddMappingContext(*this, DefaultMappingContext);
}

void AMossgraveCharacter::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
	// Without an enhanced input component nothing is bound, not even the jump.
	UEnhancedInputComponent* EnhancedInput = Cast<UEnhancedInputComponent>(PlayerInputComponent);
	if (!EnhancedInput)
	{
		return;
	}
	FBackViewControls::BindJump(*EnhancedInput, JumpAction, *this);
	EnhancedInput->BindAction(MoveAction, ETriggerEvent::Triggered, this, &AMossgraveCharacter::Move);
	EnhancedInput->BindAction(LookAction, ETriggerEvent::Triggered, this, &AMossgraveCharacter::Look);
}

void AMossgraveCharacter::Move(const FInputActionValue& Value)
{
	FBackViewControls::AddMovementInput(*this, Value);
}

void AMossgraveCharacter::Look(const FInputActionValue& Value)
{
	FBackViewControls::AddLookInput(*this, Value);
}
