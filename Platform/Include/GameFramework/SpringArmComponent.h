#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "SpringArmComponent.generated.h"

// An arm that holds what is attached to it at a distance behind its origin: its end, the socket
// SocketName, lies TargetArmLength back along the arm's rotation (the pawn's view rotation with
// bUsePawnControlRotation), plus SocketOffset in the arm's space. Whatever attaches to the arm sits at
// the end, whichever socket it names. The end is placed when the arm registers and on each tick, and
// follows the arm's own moves in between. The arm does not probe for collision: it never shortens.
UCLASS(ClassGroup = Camera, meta = (BlueprintSpawnableComponent), HideCategories = (Mobility))
class ENGINE_API USpringArmComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	USpringArmComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The name of the arm's end.
	static const FName SocketName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Camera)
	float TargetArmLength = 300.f;

	// Added at the end, in the arm's rotated space.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Camera)
	FVector SocketOffset;

	// Added at the origin, in world space.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Camera)
	FVector TargetOffset;

	// The arm takes the pawn's view rotation (its controller's) rather than its own.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CameraSettings)
	bool bUsePawnControlRotation = false;

	// Which axes of that rotation the arm takes; the others keep the arm's relative rotation.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CameraSettings)
	bool bInheritPitch = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CameraSettings)
	bool bInheritYaw = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CameraSettings)
	bool bInheritRoll = true;

	// The rotation the arm points its end by.
	UFUNCTION(BlueprintCallable, Category = "Camera|SpringArm")
	FRotator GetTargetRotation() const;

	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	// The end of the arm, whatever the name.
	FTransform GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace = RTS_World) const override;
	bool DoesSocketExist(FName InSocketName) const override;

protected:
	void OnRegister() override;
	// Places the end from the target rotation and length, and moves what is attached there.
	virtual void UpdateDesiredArmLocation(bool bDoTrace, bool bDoLocationLag, bool bDoRotationLag, float DeltaTime);

	// The end relative to the arm.
	FVector RelativeSocketLocation;
	FQuat RelativeSocketRotation;
};
