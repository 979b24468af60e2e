/*
 * Declares a collision shape described by one unscaled radius, 32 by default. The component's
 * scale is kept apart from that radius: the base class reduces it to a single factor, which
 * GetShapeScale makes public.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/ShapeComponent.h"
#include "SphereComponent.generated.h"

UCLASS(ClassGroup = "Collision", HideCategories = (Object, LOD, Lighting, TextureStreaming), EditInlineNew, Meta = (DisplayName = "Sphere Collision", BlueprintSpawnableComponent))
class ENGINE_API USphereComponent : public UShapeComponent
{
	GENERATED_BODY()

public:
	USphereComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// For constructors.
	void InitSphereRadius(float InSphereRadius);

	UFUNCTION(BlueprintCallable, Category = "Components|Sphere")
	void SetSphereRadius(float InSphereRadius, bool bUpdateOverlaps = true);

	UFUNCTION(BlueprintCallable, Category = "Components|Sphere")
	float GetScaledSphereRadius() const;
	UFUNCTION(BlueprintCallable, Category = "Components|Sphere")
	float GetUnscaledSphereRadius() const { return SphereRadius; }
	// A world scale of (2, -0.5, 3) gives 0.5, so uneven or mirrored scaling still yields one
	// non-negative factor.
	float GetShapeScale() const { return GetMinimumAxisScale(); }

	FCollisionShape GetCollisionShape(float Inflation = 0.f) const override;

protected:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, export, Category = Shape, meta = (ClampMin = "0", UIMin = "0"))
	float SphereRadius = 32.f;
};
