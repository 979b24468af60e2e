/*
 * Carries movement input between a movement component and its pawn. The vectors live in the pawn;
 * this side holds only a pointer to it, and without one adding does nothing and reading gives
 * zero.
 */
#include "GameFramework/PawnMovementComponent.h"
#include "GameFramework/Pawn.h"

UPawnMovementComponent::UPawnMovementComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UPawnMovementComponent::SetUpdatedComponent(USceneComponent* NewUpdatedComponent)
{
	Super::SetUpdatedComponent(NewUpdatedComponent);
	// Cleared together with the updated component, so a component with nothing to move does not
	// consume the pawn's input.
	PawnOwner = NewUpdatedComponent ? Cast<APawn>(GetOwner()) : nullptr;
}

void UPawnMovementComponent::AddInputVector(FVector WorldVector, bool bForce)
{
	if (PawnOwner)
	{
		PawnOwner->Internal_AddMovementInput(WorldVector, bForce);
	}
}

void UPawnMovementComponent::RequestPathMove(const FVector& MoveInput)
{
	if (PawnOwner)
	{
		// Path movement goes into the same vector as other input, so the two add up.
		PawnOwner->Internal_AddMovementInput(MoveInput);
	}
}

FVector UPawnMovementComponent::GetPendingInputVector() const
{
	return PawnOwner ? PawnOwner->Internal_GetPendingMovementInputVector() : FVector::ZeroVector;
}

FVector UPawnMovementComponent::GetLastInputVector() const
{
	return PawnOwner ? PawnOwner->Internal_GetLastMovementInputVector() : FVector::ZeroVector;
}

FVector UPawnMovementComponent::ConsumeInputVector()
{
	return PawnOwner ? PawnOwner->Internal_ConsumeMovementInputVector() : FVector::ZeroVector;
}
