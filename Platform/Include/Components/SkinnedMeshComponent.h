#pragma once

#include "CoreMinimal.h"
#include "Components/MeshComponent.h"
#include "SkinnedMeshComponent.generated.h"

class USkeletalMesh;

// A mesh component drawn from a skeletal mesh asset. Its sockets are the asset's sockets and bones;
// what is attached at one follows it, the asset in use included. It collides as the box of the asset's
// bounds.
UCLASS(hidecategories = Object, config = Engine, editinlinenew, abstract)
class ENGINE_API USkinnedMeshComponent : public UMeshComponent
{
	GENERATED_BODY()

public:
	USkinnedMeshComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Mesh)
	USkeletalMesh* SkeletalMesh = nullptr;

	// A socket of the asset, else a bone, else the component itself.
	FTransform GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace = RTS_World) const override;
	// Whether the asset has a socket or a bone of that name.
	bool DoesSocketExist(FName InSocketName) const override;
	FVector GetSocketLocation(FName InSocketName) const { return GetSocketTransform(InSocketName).GetLocation(); }
	FRotator GetSocketRotation(FName InSocketName) const { return GetSocketTransform(InSocketName).Rotator(); }

	int32 GetBoneIndex(FName BoneName) const;
	FName GetBoneName(int32 BoneIndex) const;
	int32 GetNumBones() const;
	// In world space.
	FTransform GetBoneTransform(int32 BoneIndex) const;
	// The socket's bone; the name itself for a bone; None for neither.
	FName GetSocketBoneName(FName InSocketName) const;

	// The asset's bounds; a point without an asset.
	FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const override;

private:
	// The socket or bone in component space; false when the asset has neither.
	bool GetSocketComponentTransform(FName InSocketName, FTransform& OutTransform) const;
	// The socket relative to its bone, or the bone relative to its parent.
	bool GetSocketParentBoneTransform(FName InSocketName, FTransform& OutTransform) const;
};
