#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "SkeletalMesh.generated.h"

// A bone of the mesh's reference pose, placed relative to its parent bone (to the component for a root).
USTRUCT(BlueprintType)
struct ENGINE_API FSkeletalMeshBoneInfo
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Bone)
	FName BoneName;

	// None for a root bone. A parent must come before its children.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Bone)
	FName ParentBoneName;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Bone)
	FVector RelativeLocation;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Bone)
	FRotator RelativeRotation;

	FTransform GetLocalTransform() const { return FTransform(RelativeRotation, RelativeLocation); }

	bool operator==(const FSkeletalMeshBoneInfo&) const = default;
};

// A named point to attach things to, placed relative to a bone (to the component when the mesh has no
// such bone).
USTRUCT(BlueprintType)
struct ENGINE_API FSkeletalMeshSocketInfo
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Socket)
	FName SocketName;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Socket)
	FName BoneName;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Socket)
	FVector RelativeLocation;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Socket)
	FRotator RelativeRotation;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Socket)
	FVector RelativeScale = FVector::OneVector;

	FTransform GetSocketLocalTransform() const { return FTransform(RelativeRotation, RelativeLocation, RelativeScale); }

	bool operator==(const FSkeletalMeshSocketInfo&) const = default;
};

// A skinned mesh asset: its reference skeleton, its sockets and the bounds of its geometry in the
// reference pose. The stand-in draws nothing and poses no bones, so a bone stays where the reference pose
// puts it and the bounds do not follow the animation.
UCLASS(hidecategories = Object, BlueprintType)
class ENGINE_API USkeletalMesh : public UObject
{
	GENERATED_BODY()

public:
	USkeletalMesh();

	UPROPERTY(EditAnywhere, Category = Skeleton)
	TArray<FSkeletalMeshBoneInfo> Bones;

	UPROPERTY(EditAnywhere, Category = Sockets)
	TArray<FSkeletalMeshSocketInfo> Sockets;

	// Names compare without case, as names do.
	const FSkeletalMeshSocketInfo* FindSocketInfo(FName InSocketName) const;
	int32 GetNumSockets() const { return Sockets.Num(); }

	int32 GetBoneIndex(FName InBoneName) const;
	FName GetBoneName(int32 BoneIndex) const;
	int32 GetNumBones() const { return Bones.Num(); }
	// The bone's reference pose in component space; identity for an unknown bone.
	FTransform GetRefBoneComponentTransform(int32 BoneIndex) const;
	// The socket in component space: its transform relative to its bone, then the bone's.
	FTransform GetSocketComponentTransform(const FSkeletalMeshSocketInfo& Socket) const;

	FBoxSphereBounds GetBounds() const { return ImportedBounds; }
	void SetImportedBounds(const FBoxSphereBounds& InBounds) { ImportedBounds = InBounds; }

private:
	// Brings the component-space reference pose up to date with Bones and Sockets. They are plain
	// properties anyone may write, so the cache keeps the values it was built from and rebuilds when
	// they differ: comparing them is far cheaper than walking the chain on every socket lookup.
	void UpdateRefPoseCache() const;
	FTransform ComputeRefBoneComponentTransform(int32 BoneIndex) const;

	mutable TArray<FSkeletalMeshBoneInfo> CachedBones;
	mutable TArray<FSkeletalMeshSocketInfo> CachedSockets;
	mutable TArray<FTransform> RefBoneComponentTransforms;
	mutable TArray<FTransform> SocketComponentTransforms;
	mutable bool bRefPoseCached = false;

	// In component space; zero for a mesh of no extent.
	UPROPERTY(EditAnywhere, Category = Mesh, meta = (AllowPrivateAccess = "true"))
	FBoxSphereBounds ImportedBounds;
};
