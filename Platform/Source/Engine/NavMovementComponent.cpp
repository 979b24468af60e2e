#include "GameFramework/NavMovementComponent.h"
#include "Components/PrimitiveComponent.h"

UNavMovementComponent::UNavMovementComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

FVector UNavMovementComponent::GetActorFeetLocation() const
{
	if (!UpdatedComponent)
	{
		return FVector::ZeroVector;
	}
	const FVector Location = UpdatedComponent->GetComponentLocation();
	// Shapes have no bounds of their own here: a primitive's collision shape tells its height.
	const double HalfHeight = UpdatedPrimitive ? UpdatedPrimitive->GetCollisionShape().GetExtent().Z
											   : UpdatedComponent->CalcBounds(UpdatedComponent->GetComponentTransform()).BoxExtent.Z;
	return Location - FVector(0.0, 0.0, HalfHeight);
}

void UNavMovementComponent::RequestPathMove(const FVector& MoveInput)
{
	(void)MoveInput;
}
