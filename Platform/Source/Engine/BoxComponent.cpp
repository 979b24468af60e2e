/*
 * Keeps a box's unscaled extent and derives its collision shape from it and the component's scale.
 * InitBoxExtent just stores the extent, while SetBoxExtent also updates the body setup.
 */
#include "Components/BoxComponent.h"

UBoxComponent::UBoxComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UBoxComponent::InitBoxExtent(const FVector& InBoxExtent)
{
	BoxExtent = InBoxExtent;
}

void UBoxComponent::SetBoxExtent(FVector InBoxExtent, bool bUpdateOverlaps)
{
	BoxExtent = InBoxExtent;
	UpdateBodySetup(bUpdateOverlaps);
}

FCollisionShape UBoxComponent::GetCollisionShape(float Inflation) const
{
	// Inflation is added after scaling, so the scale does not enlarge it.
	return FCollisionShape::MakeBox(GetScaledBoxExtent() + FVector(Inflation, Inflation, Inflation));
}

FVector UBoxComponent::GetScaledBoxExtent() const
{
	return BoxExtent * GetComponentTransform().GetScale3D();
}
