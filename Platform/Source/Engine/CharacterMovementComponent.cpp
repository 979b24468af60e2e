#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/Character.h"

UCharacterMovementComponent::UCharacterMovementComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, MovementMode(MOVE_None)
	, DefaultLandMovementMode(MOVE_Walking)
{
}

void UCharacterMovementComponent::SetMovementMode(EMovementMode NewMovementMode, uint8 NewCustomMode)
{
	(void)NewCustomMode;
	if (NewMovementMode >= MOVE_None && NewMovementMode < MOVE_MAX)
	{
		MovementMode = NewMovementMode;
	}
}

void UCharacterMovementComponent::SetDefaultMovementMode()
{
	SetMovementMode(DefaultLandMovementMode);
}

float UCharacterMovementComponent::GetMaxSpeed() const
{
	switch (MovementMode)
	{
	case MOVE_Walking:
	case MOVE_NavWalking:
	case MOVE_Falling:
		return MaxWalkSpeed;
	default:
		return 0.f;
	}
}

bool UCharacterMovementComponent::IsFalling() const
{
	return MovementMode == MOVE_Falling && UpdatedComponent;
}

bool UCharacterMovementComponent::IsMovingOnGround() const
{
	return (MovementMode == MOVE_Walking || MovementMode == MOVE_NavWalking) && UpdatedComponent;
}

void UCharacterMovementComponent::SetUpdatedComponent(USceneComponent* NewUpdatedComponent)
{
	Super::SetUpdatedComponent(NewUpdatedComponent);
	CharacterOwner = Cast<ACharacter>(PawnOwner);
}

void UCharacterMovementComponent::OnRegister()
{
	Super::OnRegister();
	if (MovementMode == MOVE_None)
	{
		SetDefaultMovementMode();
	}
}
