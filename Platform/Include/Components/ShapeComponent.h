#pragma once

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "ShapeComponent.generated.h"

// A primitive of simple analytic shape (capsule, box, sphere), a dynamic blocker by default.
UCLASS(abstract, HideCategories = (Object, LOD, Lighting, TextureStreaming), EditInlineNew, Meta = (BlueprintSpawnableComponent))
class ENGINE_API UShapeComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	UShapeComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

protected:
	// The smallest absolute axis of the world scale: what round shapes scale by, so they stay round.
	float GetMinimumAxisScale() const
	{
		const FVector Scale = GetComponentTransform().GetScale3D();
		return static_cast<float>(FMath::Min(FMath::Abs(Scale.X), FMath::Min(FMath::Abs(Scale.Y), FMath::Abs(Scale.Z))));
	}
};
