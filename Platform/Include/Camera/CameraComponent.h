#pragma once

#include "CoreMinimal.h"
#include "Camera/CameraTypes.h"
#include "Components/SceneComponent.h"
#include "CameraComponent.generated.h"

// A point of view: the component's place and rotation, and a field of view. With
// bUsePawnControlRotation it turns to the view rotation of the pawn that a local player controls, each
// time its view is taken; otherwise it keeps the rotation of what it is attached to.
UCLASS(HideCategories = (Mobility, Rendering, LOD), Blueprintable, ClassGroup = Camera, meta = (BlueprintSpawnableComponent))
class ENGINE_API UCameraComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UCameraComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Horizontal, in degrees.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CameraSettings, meta = (UIMin = "5.0", UIMax = "170", ClampMin = "0.001", ClampMax = "360.0"))
	float FieldOfView = 90.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CameraOptions)
	bool bUsePawnControlRotation = false;

	UFUNCTION(BlueprintCallable, Category = Camera)
	virtual void SetFieldOfView(float InFieldOfView) { FieldOfView = InFieldOfView; }

	// The view from the camera now.
	virtual void GetCameraView(float DeltaTime, FMinimalViewInfo& DesiredView);
};
