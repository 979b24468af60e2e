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
	(void)bUpdateOverlaps;
	BoxExtent = InBoxExtent;
}

FVector UBoxComponent::GetScaledBoxExtent() const
{
	return BoxExtent * GetComponentTransform().GetScale3D();
}
