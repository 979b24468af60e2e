#include "Components/SphereComponent.h"

USphereComponent::USphereComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void USphereComponent::InitSphereRadius(float InSphereRadius)
{
	SphereRadius = InSphereRadius;
}

void USphereComponent::SetSphereRadius(float InSphereRadius, bool bUpdateOverlaps)
{
	(void)bUpdateOverlaps;
	SphereRadius = InSphereRadius;
}

float USphereComponent::GetScaledSphereRadius() const
{
	return SphereRadius * GetShapeScale();
}
