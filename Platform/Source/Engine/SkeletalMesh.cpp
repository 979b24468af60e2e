/*
 * Finds bones and sockets by name and gives their reference-pose transforms in component space.
 * The transform getters first call UpdateRefPoseCache, which rebuilds one array parallel to Bones
 * and one parallel to Sockets when either list differs from the copy taken at the last rebuild.
 * Name lookups scan from the front, so the first of two equal names wins.
 */
#include "Engine/SkeletalMesh.h"

USkeletalMesh::USkeletalMesh() = default;

const FSkeletalMeshSocketInfo* USkeletalMesh::FindSocketInfo(FName InSocketName) const
{
	if (InSocketName.IsNone())
	{
		return nullptr;
	}
	return Sockets.FindByPredicate([InSocketName](const FSkeletalMeshSocketInfo& Socket) { return Socket.SocketName == InSocketName; });
}

int32 USkeletalMesh::GetBoneIndex(FName InBoneName) const
{
	if (InBoneName.IsNone())
	{
		return INDEX_NONE;
	}
	return Bones.IndexOfByPredicate([InBoneName](const FSkeletalMeshBoneInfo& Bone) { return Bone.BoneName == InBoneName; });
}

FName USkeletalMesh::GetBoneName(int32 BoneIndex) const
{
	return Bones.IsValidIndex(BoneIndex) ? Bones[BoneIndex].BoneName : NAME_None;
}

FTransform USkeletalMesh::GetRefBoneComponentTransform(int32 BoneIndex) const
{
	UpdateRefPoseCache();
	return RefBoneComponentTransforms.IsValidIndex(BoneIndex) ? RefBoneComponentTransforms[BoneIndex] : FTransform::Identity;
}

FTransform USkeletalMesh::GetSocketComponentTransform(const FSkeletalMeshSocketInfo& Socket) const
{
	UpdateRefPoseCache();
	// The index comes from the element's address, so a copy of one of the sockets misses the cache
	// and is computed below.
	const int32 SocketIndex = static_cast<int32>(&Socket - Sockets.GetData());
	if (SocketIndex >= 0 && SocketIndex < Sockets.Num())
	{
		return SocketComponentTransforms[SocketIndex];
	}
	// A socket that is not one of this mesh's own.
	return Socket.GetSocketLocalTransform() * GetRefBoneComponentTransform(GetBoneIndex(Socket.BoneName));
}

void USkeletalMesh::UpdateRefPoseCache() const
{
	// Comparing contents means edits to either list need no explicit invalidation.
	if (bRefPoseCached && CachedBones == Bones && CachedSockets == Sockets)
	{
		return;
	}
	CachedBones = Bones;
	CachedSockets = Sockets;
	RefBoneComponentTransforms.Reset();
	RefBoneComponentTransforms.Reserve(Bones.Num());
	for (int32 Index = 0; Index < Bones.Num(); ++Index)
	{
		RefBoneComponentTransforms.Add(ComputeRefBoneComponentTransform(Index));
	}
	SocketComponentTransforms.Reset();
	SocketComponentTransforms.Reserve(Sockets.Num());
	for (const FSkeletalMeshSocketInfo& Socket : Sockets)
	{
		// Reads the bone array filled just above. GetRefBoneComponentTransform would call back
		// into this method, without end while bRefPoseCached is still false.
		const int32 BoneIndex = GetBoneIndex(Socket.BoneName);
		SocketComponentTransforms.Add(Socket.GetSocketLocalTransform() *
			(RefBoneComponentTransforms.IsValidIndex(BoneIndex) ? RefBoneComponentTransforms[BoneIndex] : FTransform::Identity));
	}
	bRefPoseCached = true;
}

FTransform USkeletalMesh::ComputeRefBoneComponentTransform(int32 BoneIndex) const
{
	FTransform Result = FTransform::Identity;
	// Walks toward the root; a parent listed after its child or a cycle ends the walk.
	for (int32 Index = BoneIndex, Steps = 0; Bones.IsValidIndex(Index) && Steps < Bones.Num(); ++Steps)
	{
		Result = Result * Bones[Index].GetLocalTransform();
		const int32 ParentIndex = GetBoneIndex(Bones[Index].ParentBoneName);
		// A root's missing parent yields INDEX_NONE, which passes the comparison and then fails
		// IsValidIndex, ending the walk.
		Index = ParentIndex < Index ? ParentIndex : INDEX_NONE;
	}
	return Result;
}

