/*
 * Answers bone, socket and bounds queries for a component by asking its SkeletalMesh, which may be
 * null. Mesh results are in component space and are multiplied by the component's transform to
 * reach the world. Poses come from the reference pose, so animation does not move these results. A
 * name is tried as a socket first and as a bone second.
 */
#include "Components/SkinnedMeshComponent.h"
#include "Engine/SkeletalMesh.h"
#include "GameFramework/Actor.h"

USkinnedMeshComponent::USkinnedMeshComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
}

FTransform USkinnedMeshComponent::GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace) const
{
	FTransform ComponentSpace;
	// With no mesh, or a name that is neither socket nor bone, the parent class answers.
	if (!GetSocketComponentTransform(InSocketName, ComponentSpace))
	{
		return Super::GetSocketTransform(InSocketName, TransformSpace);
	}
	switch (TransformSpace)
	{
	case RTS_Component:
		return ComponentSpace;
	case RTS_ParentBoneSpace:
	{
		FTransform BoneSpace;
		// The result needs no check: the same name was already found on the same mesh above.
		GetSocketParentBoneTransform(InSocketName, BoneSpace);
		return BoneSpace;
	}
	case RTS_Actor:
	{
		const FTransform World = ComponentSpace * GetComponentTransform();
		const AActor* Actor = GetOwner();
		// The actor's transform can differ from the component's, so the route goes through world
		// space. Without an owner the world transform is returned.
		return Actor ? World.GetRelativeTransform(Actor->GetActorTransform()) : World;
	}
	case RTS_World:
	default:
		return ComponentSpace * GetComponentTransform();
	}
}

bool USkinnedMeshComponent::DoesSocketExist(FName InSocketName) const
{
	return SkeletalMesh && (SkeletalMesh->FindSocketInfo(InSocketName) || SkeletalMesh->GetBoneIndex(InSocketName) != INDEX_NONE);
}

int32 USkinnedMeshComponent::GetBoneIndex(FName BoneName) const
{
	return SkeletalMesh ? SkeletalMesh->GetBoneIndex(BoneName) : INDEX_NONE;
}

FName USkinnedMeshComponent::GetBoneName(int32 BoneIndex) const
{
	return SkeletalMesh ? SkeletalMesh->GetBoneName(BoneIndex) : NAME_None;
}

int32 USkinnedMeshComponent::GetNumBones() const
{
	return SkeletalMesh ? SkeletalMesh->GetNumBones() : 0;
}

FTransform USkinnedMeshComponent::GetBoneTransform(int32 BoneIndex) const
{
	// An index out of range gives identity here, so the caller gets the component's own transform.
	const FTransform ComponentSpace = SkeletalMesh ? SkeletalMesh->GetRefBoneComponentTransform(BoneIndex) : FTransform::Identity;
	return ComponentSpace * GetComponentTransform();
}

FName USkinnedMeshComponent::GetSocketBoneName(FName InSocketName) const
{
	if (!SkeletalMesh)
	{
		return NAME_None;
	}
	if (const FSkeletalMeshSocketInfo* Socket = SkeletalMesh->FindSocketInfo(InSocketName))
	{
		return Socket->BoneName;
	}
	// A bone used as a socket is its own bone, so the name comes back unchanged.
	return SkeletalMesh->GetBoneIndex(InSocketName) != INDEX_NONE ? InSocketName : NAME_None;
}

FBoxSphereBounds USkinnedMeshComponent::CalcBounds(const FTransform& LocalToWorld) const
{
	return SkeletalMesh ? SkeletalMesh->GetBounds().TransformBy(LocalToWorld) : Super::CalcBounds(LocalToWorld);
}

// OutTransform is written only when true is returned.
bool USkinnedMeshComponent::GetSocketComponentTransform(FName InSocketName, FTransform& OutTransform) const
{
	if (!SkeletalMesh)
	{
		return false;
	}
	if (const FSkeletalMeshSocketInfo* Socket = SkeletalMesh->FindSocketInfo(InSocketName))
	{
		OutTransform = SkeletalMesh->GetSocketComponentTransform(*Socket);
		return true;
	}
	const int32 BoneIndex = SkeletalMesh->GetBoneIndex(InSocketName);
	if (BoneIndex == INDEX_NONE)
	{
		return false;
	}
	OutTransform = SkeletalMesh->GetRefBoneComponentTransform(BoneIndex);
	return true;
}

bool USkinnedMeshComponent::GetSocketParentBoneTransform(FName InSocketName, FTransform& OutTransform) const
{
	if (!SkeletalMesh)
	{
		return false;
	}
	if (const FSkeletalMeshSocketInfo* Socket = SkeletalMesh->FindSocketInfo(InSocketName))
	{
		OutTransform = Socket->GetSocketLocalTransform();
		return true;
	}
	const int32 BoneIndex = SkeletalMesh->GetBoneIndex(InSocketName);
	if (BoneIndex == INDEX_NONE)
	{
		return false;
	}
	// Relative to the bone's parent, whereas the socket branch above is relative to the bone that
	// carries the socket.
	OutTransform = SkeletalMesh->Bones[BoneIndex].GetLocalTransform();
	return true;
}
