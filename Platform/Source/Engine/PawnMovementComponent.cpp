#include "GameFramework/PawnMovementComponent.h"
#include "GameFramework/Pawn.h"

UPawnMovementComponent::UPawnMovementComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UPawnMovementComponent::SetUpdatedComponent(USceneComponent* NewUpdatedComponent)
{
	Super::SetUpdatedComponent(NewUpdatedComponent);
	PawnOwner = NewUpdatedComponent ? Cast<APawn>(GetOwner()) : nullptr;
}
