#pragma once

#include "CoreMinimal.h"
#include "Components/SkinnedMeshComponent.h"
#include "Templates/SubclassOf.h"
#include "SkeletalMeshComponent.generated.h"

class UAnimInstance;
class USkeletalMesh;

// A skinned mesh with animation. Registering it makes its animation instance, of AnimClass or, when
// content sets none, a plain UAnimInstance, so that every skeletal mesh can play montages. Its tick
// updates the instance with the (dilated) world time.
UCLASS(ClassGroup = (Rendering, Common), hidecategories = Object, config = Engine, editinlinenew, meta = (BlueprintSpawnableComponent))
class ENGINE_API USkeletalMeshComponent : public USkinnedMeshComponent
{
	GENERATED_BODY()

public:
	USkeletalMeshComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Animation)
	TSubclassOf<UAnimInstance> AnimClass;

	UFUNCTION(BlueprintCallable, Category = "Components|SkeletalMesh")
	virtual void SetSkeletalMesh(USkeletalMesh* NewMesh, bool bReinitPose = true);

	UFUNCTION(BlueprintCallable, Category = "Components|SkeletalMesh")
	USkeletalMesh* GetSkeletalMeshAsset() const { return SkeletalMesh; }

	UFUNCTION(BlueprintCallable, Category = "Components|SkeletalMesh", meta = (Keywords = "AnimBlueprint"))
	UAnimInstance* GetAnimInstance() const { return AnimScriptInstance; }

	// Replaces the animation instance with one of the new class (UAnimInstance for none); the old one's
	// montages end interrupted. Before registration it only sets the class. (Not reflected: the header
	// tool takes no UClass* parameters.)
	void SetAnimInstanceClass(UClass* NewClass);

	// Makes the animation instance if there is none, or anew when forced.
	void InitAnim(bool bForceReinit);

	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
	void TickAnimation(float DeltaTime, bool bNeedsValidRootMotion);

protected:
	void OnRegister() override;
	void OnUnregister() override;
	void BeginPlay() override;

private:
	void ClearAnimScriptInstance();

	UPROPERTY(Transient)
	UAnimInstance* AnimScriptInstance = nullptr;
};
