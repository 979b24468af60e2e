/*
 * Turns a stored radius into a collision sphere, scaling the radius first and adding the inflation
 * unscaled.
 */
#include "Components/SphereComponent.h"

USphereComponent::USphereComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

// Stores the radius without refreshing the body, unlike SetSphereRadius.
void USphereComponent::InitSphereRadius(float InSphereRadius)
{
	SphereRadius = InSphereRadius;
}

void USphereComponent::SetSphereRadius(float InSphereRadius, bool bUpdateOverlaps)
{
	SphereRadius = InSphereRadius;
	UpdateBodySetup(bUpdateOverlaps);
}

FCollisionShape USphereComponent::GetCollisionShape(float Inflation) const
{
	return FCollisionShape::MakeSphere(GetScaledSphereRadius() + Inflation);
}

float USphereComponent::GetScaledSphereRadius() const
{
	return SphereRadius * GetShapeScale();
}
