#include "Components/ShapeComponent.h"

UShapeComponent::UShapeComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The engine's "BlockAllDynamic" collision profile.
	SetCollisionObjectType(ECC_WorldDynamic);
}

float UShapeComponent::GetMinimumAxisScale() const
{
	const FVector Scale = GetComponentTransform().GetScale3D();
	return static_cast<float>(FMath::Min(FMath::Abs(Scale.X), FMath::Min(FMath::Abs(Scale.Y), FMath::Abs(Scale.Z))));
}
