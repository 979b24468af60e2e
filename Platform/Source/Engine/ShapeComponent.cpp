#include "Components/ShapeComponent.h"

UShapeComponent::UShapeComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The engine's "OverlapAllDynamic" collision profile: shapes are triggers unless told otherwise.
	SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	SetCollisionObjectType(ECC_WorldDynamic);
	SetCollisionResponseToAllChannels(ECR_Overlap);
}

float UShapeComponent::GetMinimumAxisScale() const
{
	const FVector Scale = GetComponentTransform().GetScale3D();
	return static_cast<float>(FMath::Min(FMath::Abs(Scale.X), FMath::Min(FMath::Abs(Scale.Y), FMath::Abs(Scale.Z))));
}
