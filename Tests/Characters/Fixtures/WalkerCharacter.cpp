/*
 * Fixes the walker's movement values so that tests can work out speeds, distances and jump heights
 * by hand, and counts each landing after the base class has handled it.
 */
#include "WalkerCharacter.h"
#include "Components/CapsuleComponent.h"
#include "GameFramework/CharacterMovementComponent.h"

AWalkerCharacter::AWalkerCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GetCapsuleComponent()->InitCapsuleSize(42.f, 96.f);
	// Leaves turning to bOrientRotationToMovement, not to the controller's rotation.
	bUseControllerRotationPitch = false;
	bUseControllerRotationYaw = false;
	bUseControllerRotationRoll = false;
	UCharacterMovementComponent* Movement = GetCharacterMovement();
	Movement->bOrientRotationToMovement = true;
	Movement->RotationRate = FRotator(0.0, 500.0, 0.0);
	Movement->JumpZVelocity = 700.f;
	Movement->AirControl = 0.35f;
	Movement->MaxWalkSpeed = 500.f;
	Movement->MinAnalogWalkSpeed = 20.f;
	Movement->BrakingDecelerationWalking = 2000.f;
}

void AWalkerCharacter::Landed(const FHitResult& Hit)
{
	Super::Landed(Hit);
	++Landings;
}
