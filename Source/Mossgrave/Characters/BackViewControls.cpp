/*
 * Gives a third-person character its movement values, camera rig and input handling through static
 * functions that keep no state. The two set-up functions belong in the character's constructor,
 * the mapping context is added once a controller is present, and the input functions run from
 * bound actions. Control rotation is what links them: look input turns it, the spring arm follows
 * it, and movement takes its heading from it.
 */
#include "Characters/BackViewControls.h"
#include "Camera/CameraComponent.h"
#include "Components/CapsuleComponent.h"
#include "EnhancedInputComponent.h"
#include "EnhancedInputSubsystems.h"
#include "Engine/LocalPlayer.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/Controller.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/SpringArmComponent.h"
#include "InputActionValue.h"

void FBackViewControls::SetUpMovement(ACharacter& Character)
{
	Character.GetCapsuleComponent()->InitCapsuleSize(42.f, 96.f);

	// The controller must not turn the body, since bOrientRotationToMovement below turns it toward
	// its walking direction; the camera can then circle a standing character.
	Character.bUseControllerRotationPitch = false;
	Character.bUseControllerRotationYaw = false;
	Character.bUseControllerRotationRoll = false;

	UCharacterMovementComponent* Movement = Character.GetCharacterMovement();
	Movement->bOrientRotationToMovement = true;
	// Degrees per second about the vertical axis: a half turn takes 180 / 500 = 0.36 seconds.
	Movement->RotationRate = FRotator(0.0, 500.0, 0.0);
	Movement->JumpZVelocity = 700.f;
	Movement->AirControl = 0.35f;
	Movement->MaxWalkSpeed = 500.f;
	Movement->MinAnalogWalkSpeed = 20.f;
	Movement->BrakingDecelerationWalking = 2000.f;
}

void FBackViewControls::CreateCameraRig(ACharacter& Character, USpringArmComponent*& OutCameraBoom, UCameraComponent*& OutFollowCamera)
{
	OutCameraBoom = Character.CreateDefaultSubobject<USpringArmComponent>(TEXT("CameraBoom"));
	OutCameraBoom->SetupAttachment(Character.GetRootComponent());
	OutCameraBoom->TargetArmLength = 400.f;
	OutCameraBoom->bUsePawnControlRotation = true;

	OutFollowCamera = Character.CreateDefaultSubobject<UCameraComponent>(TEXT("FollowCamera"));
	OutFollowCamera->SetupAttachment(OutCameraBoom, USpringArmComponent::SocketName);
	// The arm has already taken the control rotation and the camera inherits it through the
	// attachment.
	OutFollowCamera->bUsePawnControlRotation = false;
}

void FBackViewControls::AddMappingContext(const APawn& Pawn, const UInputMappingContext* MappingContext)
{
	const APlayerController* PlayerController = Cast<APlayerController>(Pawn.GetController());
	// An unpossessed pawn or one run by an AI controller has no player input to map.
	if (!PlayerController)
	{
		return;
	}
	UEnhancedInputLocalPlayerSubsystem* Subsystem =
		ULocalPlayer::GetSubsystem<UEnhancedInputLocalPlayerSubsystem>(PlayerController->GetLocalPlayer());
	if (Subsystem)
	{
		Subsystem->AddMappingContext(MappingContext, 0);
	}
}

void FBackViewControls::BindJump(UEnhancedInputComponent& Input, const UInputAction* JumpAction, ACharacter& Character)
{
	Input.BindAction(JumpAction, ETriggerEvent::Triggered, &Character, &ACharacter::Jump);
	// Releasing the key ends the jump's hold, which StopJumping clears.
	Input.BindAction(JumpAction, ETriggerEvent::Completed, &Character, &ACharacter::StopJumping);
}

void FBackViewControls::AddMovementInput(APawn& Pawn, const FInputActionValue& Value)
{
	const FVector2D MovementVector = Value.Get<FVector2D>();
	const AController* Controller = Pawn.GetController();
	if (!Controller)
	{
		return;
	}
	// Pitch is left out so that looking up or down neither tilts nor shortens the step. At yaw 90,
	// forward is (0, 1, 0) and right is (-1, 0, 0).
	const FRotator YawRotation(0.0, Controller->GetControlRotation().Yaw, 0.0);
	const FRotationMatrix YawMatrix(YawRotation);
	Pawn.AddMovementInput(YawMatrix.GetUnitAxis(EAxis::X), MovementVector.Y);
	Pawn.AddMovementInput(YawMatrix.GetUnitAxis(EAxis::Y), MovementVector.X);
}

void FBackViewControls::AddLookInput(APawn& Pawn, const FInputActionValue& Value)
{
	const FVector2D LookAxisVector = Value.Get<FVector2D>();
	if (Pawn.GetController())
	{
		Pawn.AddControllerYawInput(LookAxisVector.X);
		Pawn.AddControllerPitchInput(LookAxisVector.Y);
	}
}
