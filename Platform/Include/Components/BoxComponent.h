#pragma once

#include "CoreMinimal.h"
#include "Components/ShapeComponent.h"
#include "BoxComponent.generated.h"

// A box of half-size BoxExtent about the component's origin, along its axes.
UCLASS(ClassGroup = "Collision", HideCategories = (Object, LOD, Lighting, TextureStreaming), EditInlineNew, Meta = (DisplayName = "Box Collision", BlueprintSpawnableComponent))
class ENGINE_API UBoxComponent : public UShapeComponent
{
	GENERATED_BODY()

public:
	UBoxComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// For constructors.
	void InitBoxExtent(const FVector& InBoxExtent);

	UFUNCTION(BlueprintCallable, Category = "Components|Box")
	void SetBoxExtent(FVector InBoxExtent, bool bUpdateOverlaps = true);

	// The extent with the component's world scale, axis by axis.
	UFUNCTION(BlueprintCallable, Category = "Components|Box")
	FVector GetScaledBoxExtent() const;
	UFUNCTION(BlueprintCallable, Category = "Components|Box")
	FVector GetUnscaledBoxExtent() const { return BoxExtent; }

	FCollisionShape GetCollisionShape(float Inflation = 0.f) const override;

protected:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, export, Category = Shape)
	FVector BoxExtent = FVector(32.0, 32.0, 32.0);
};
