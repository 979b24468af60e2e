#include "PropertyAssetContent.h"
#include "ContentAsset.h"
#include "ContentErrorList.h"
#include "ContentObjectReader.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/StaticMesh.h"
#include "JsonPointer.h"
#include "Particles/ParticleSystem.h"
#include "Sound/SoundWave.h"
#include "Templates/Casts.h"
#include "UObject/Package.h"
#include "UObject/PropertyImport.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	UClass* AssetClassOf(const FString& Kind)
	{
		if (Kind == TEXT("Sound"))
		{
			return USoundWave::StaticClass();
		}
		if (Kind == TEXT("ParticleSystem"))
		{
			return UParticleSystem::StaticClass();
		}
		if (Kind == TEXT("StaticMesh"))
		{
			return UStaticMesh::StaticClass();
		}
		return USkeletalMesh::StaticClass();
	}

	void CheckSkeleton(const USkeletalMesh& Mesh, FContentErrorList& Errors)
	{
		const FString BonesPointer(TEXT("/properties/Bones"));
		for (int32 Index = 0; Index < Mesh.Bones.Num(); ++Index)
		{
			const FSkeletalMeshBoneInfo& Bone = Mesh.Bones[Index];
			const FString Pointer = FJsonPointer::Append(BonesPointer, Index);
			if (Bone.BoneName.IsNone())
			{
				Errors.Add(FJsonPointer::Append(Pointer, TEXT("BoneName")), TEXT("a bone needs a name"));
			}
			else if (Mesh.GetBoneIndex(Bone.BoneName) != Index)
			{
				Errors.Add(FJsonPointer::Append(Pointer, TEXT("BoneName")), FString::Printf(TEXT("the bone '%s' is given more than once"), *Bone.BoneName.ToString()));
			}
			if (!Bone.ParentBoneName.IsNone())
			{
				const int32 Parent = Mesh.GetBoneIndex(Bone.ParentBoneName);
				if (Parent == INDEX_NONE || Parent >= Index)
				{
					Errors.Add(FJsonPointer::Append(Pointer, TEXT("ParentBoneName")),
						FString::Printf(TEXT("no bone '%s' before this one: a parent comes before its children"), *Bone.ParentBoneName.ToString()));
				}
			}
		}
		const FString SocketsPointer(TEXT("/properties/Sockets"));
		for (int32 Index = 0; Index < Mesh.Sockets.Num(); ++Index)
		{
			const FSkeletalMeshSocketInfo& Socket = Mesh.Sockets[Index];
			const FString Pointer = FJsonPointer::Append(SocketsPointer, Index);
			if (Socket.SocketName.IsNone())
			{
				Errors.Add(FJsonPointer::Append(Pointer, TEXT("SocketName")), TEXT("a socket needs a name"));
			}
			else if (Mesh.FindSocketInfo(Socket.SocketName) != &Socket)
			{
				Errors.Add(FJsonPointer::Append(Pointer, TEXT("SocketName")),
					FString::Printf(TEXT("the socket '%s' is given more than once"), *Socket.SocketName.ToString()));
			}
			if (!Socket.BoneName.IsNone() && Mesh.GetBoneIndex(Socket.BoneName) == INDEX_NONE)
			{
				Errors.Add(FJsonPointer::Append(Pointer, TEXT("BoneName")), FString::Printf(TEXT("no bone '%s' in this mesh"), *Socket.BoneName.ToString()));
			}
		}
	}
}

void FPropertyAssetContent::Load(const FContentAsset& Asset, const FString& Kind)
{
	const FJsonObject* Properties = Asset.Root.ReadObject(TEXT("properties"), FContentObjectReader::EPresence::Optional);
	Asset.Root.RejectUnknownFields();
	UClass* Class = AssetClassOf(Kind);
	UObject* Object = NewObject<UObject>(&Asset.Package, Class, FName(*Asset.AssetName), RF_Public | RF_Standalone);
	if (Properties)
	{
		const FPropertyImportResult Result = ImportObjectProperties(*Object, *Properties, EPropertyWriteContext::ClassDefaults);
		Asset.Errors.AddImportErrors(TEXT("/properties"), Result);
		if (!Result.IsSuccess())
		{
			return;
		}
	}
	if (const USkeletalMesh* Mesh = Cast<USkeletalMesh>(Object))
	{
		CheckSkeleton(*Mesh, Asset.Errors);
	}
}
