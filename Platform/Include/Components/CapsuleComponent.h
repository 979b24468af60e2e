/*
 * Keeps an upright capsule as two unscaled sizes and presents it to collision queries as a
 * world-scale shape through the GetCollisionShape override. The sizes are protected, so outside
 * code changes them through the init and set methods and reads them either as stored or with the
 * component's scale. Code that compares the capsule with world distances needs the scaled values.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/ShapeComponent.h"
#include "CapsuleComponent.generated.h"

// An upright capsule: a cylinder of CapsuleRadius capped by hemispheres, CapsuleHalfHeight from the centre
// to either tip. The half height never falls below the radius.
UCLASS(ClassGroup = "Collision", EditInlineNew, HideCategories = (Object, LOD, Lighting, TextureStreaming), Meta = (DisplayName = "Capsule Collision", BlueprintSpawnableComponent))
class ENGINE_API UCapsuleComponent : public UShapeComponent
{
	GENERATED_BODY()

public:
	UCapsuleComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// For constructors: the same rule as SetCapsuleSize.
	void InitCapsuleSize(float InRadius, float InHalfHeight);

	UFUNCTION(BlueprintCallable, Category = "Components|Capsule")
	void SetCapsuleSize(float InRadius, float InHalfHeight, bool bUpdateOverlaps = true);
	UFUNCTION(BlueprintCallable, Category = "Components|Capsule")
	void SetCapsuleRadius(float Radius, bool bUpdateOverlaps = true);
	UFUNCTION(BlueprintCallable, Category = "Components|Capsule")
	void SetCapsuleHalfHeight(float HalfHeight, bool bUpdateOverlaps = true);

	UFUNCTION(BlueprintCallable, Category = "Components|Capsule")
	float GetScaledCapsuleRadius() const;
	UFUNCTION(BlueprintCallable, Category = "Components|Capsule")
	float GetScaledCapsuleHalfHeight() const;
	UFUNCTION(BlueprintCallable, Category = "Components|Capsule")
	float GetUnscaledCapsuleRadius() const { return CapsuleRadius; }
	UFUNCTION(BlueprintCallable, Category = "Components|Capsule")
	float GetUnscaledCapsuleHalfHeight() const { return CapsuleHalfHeight; }

	void GetScaledCapsuleSize(float& OutRadius, float& OutHalfHeight) const;
	void GetUnscaledCapsuleSize(float& OutRadius, float& OutHalfHeight) const;
	// One factor serves both sizes, because unequal scales along the axes would stretch the
	// hemispheres out of round.
	float GetShapeScale() const { return GetMinimumAxisScale(); }

	FCollisionShape GetCollisionShape(float Inflation = 0.f) const override;

protected:
	// Includes the cap: with the defaults, the straight part reaches 44 - 22 = 22 from the centre
	// each way, and the whole capsule is 88 tall.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, export, Category = Shape, meta = (ClampMin = "0", UIMin = "0"))
	float CapsuleHalfHeight = 44.f;

	// ClampMin limits values entered in the editor, not assignments in derived C++ classes.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, export, Category = Shape, meta = (ClampMin = "0", UIMin = "0"))
	float CapsuleRadius = 22.f;
};
