/*
 * Loads assets that consist of a class and a set of property values. A table maps each kind's name
 * to its class, and it answers the queries about kinds as well as choosing what Load creates. Load
 * imports the properties straight into the new object, then checks what the import cannot judge by
 * single fields: the bone and socket lists of a skeletal mesh, and the bounds of any kind.
 * Problems are told only through the asset's error list.
 */
#include "PropertyAssetContent.h"
#include "ContentAsset.h"
#include "ContentErrorList.h"
#include "ContentObjectReader.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/StaticMesh.h"
#include "GeometryCollection/GeometryCollectionObject.h"
#include "JsonPointer.h"
#include "NiagaraSystem.h"
#include "Particles/ParticleSystem.h"
#include "Sound/SoundWave.h"
#include "Templates/Casts.h"
#include "UObject/Package.h"
#include "UObject/PropertyImport.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

namespace
{
	struct FPropertyAssetKind
	{
		const TCHAR* Name;
		// A function rather than the class itself, so that StaticClass is called when an asset is
		// loaded and not while globals are being initialized.
		UClass* (*Class)();
	};

	// A new kind needs only a row here, as lookup, listing and creation all use this table.
	const FPropertyAssetKind Kinds[] = {
		{TEXT("Sound"), &USoundWave::StaticClass},
		{TEXT("ParticleSystem"), &UParticleSystem::StaticClass},
		{TEXT("StaticMesh"), &UStaticMesh::StaticClass},
		{TEXT("SkeletalMesh"), &USkeletalMesh::StaticClass},
		{TEXT("GeometryCollection"), &UGeometryCollection::StaticClass},
		{TEXT("NiagaraSystem"), &UNiagaraSystem::StaticClass},
	};

	// Case matters: "sound" does not match "Sound" and gives null.
	const FPropertyAssetKind* FindKind(const FString& Kind)
	{
		for (const FPropertyAssetKind& Candidate : Kinds)
		{
			if (Kind.Equals(Candidate.Name, ESearchCase::CaseSensitive))
			{
				return &Candidate;
			}
		}
		return nullptr;
	}

	// Bounds hold what they bound: no half size is negative, and the sphere reaches at least the middle
	// of each face of the box.
	void CheckBounds(const UObject& Asset, FContentErrorList& Errors)
	{
		// The iterator includes inherited properties, but only those that are structs themselves;
		// bounds inside an array or another struct are not visited.
		for (TFieldIterator<FStructProperty> It(Asset.GetClass()); It; ++It)
		{
			if (It->Struct != TBaseStructure<FBoxSphereBounds>::Get())
			{
				continue;
			}
			const FBoxSphereBounds& Bounds = *It->ContainerPtrToValuePtr<FBoxSphereBounds>(&Asset);
			const FString Pointer = FJsonPointer::Append(TEXT("/properties"), It->GetName());
			const TCHAR* const Axes[] = {TEXT("X"), TEXT("Y"), TEXT("Z")};
			bool bExtentValid = true;
			for (int32 Axis = 0; Axis < 3; ++Axis)
			{
				if (Bounds.BoxExtent[Axis] < 0.0)
				{
					Errors.Add(FJsonPointer::Append(FJsonPointer::Append(Pointer, TEXT("BoxExtent")), Axes[Axis]),
						FString::Printf(TEXT("a box extent is a half size, never negative: %s"), *FString::SanitizeFloat(Bounds.BoxExtent[Axis])));
					bExtentValid = false;
				}
			}
			// With half sizes of 50, 20 and 100, a radius of 80 is refused and 100 is accepted,
			// although the corners lie about 113.6 from the center. A negative extent skips this
			// test, as it has its own error already.
			const double LargestHalfSize = FMath::Max3(Bounds.BoxExtent.X, Bounds.BoxExtent.Y, Bounds.BoxExtent.Z);
			if (bExtentValid && Bounds.SphereRadius < LargestHalfSize)
			{
				Errors.Add(FJsonPointer::Append(Pointer, TEXT("SphereRadius")),
					FString::Printf(TEXT("the sphere is smaller than the box: a radius of %s does not reach its largest half size, %s"),
						*FString::SanitizeFloat(Bounds.SphereRadius), *FString::SanitizeFloat(LargestHalfSize)));
			}
		}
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
				// The parent's index must be lower than the bone's own: for bone 2, only 0 or 1
				// will do. This rules out a bone being its own parent and any cycle. A bone with
				// no parent name is a root and skips the test.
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
			// A socket may leave its bone unnamed, but a bone it does name must exist.
			if (!Socket.BoneName.IsNone() && Mesh.GetBoneIndex(Socket.BoneName) == INDEX_NONE)
			{
				Errors.Add(FJsonPointer::Append(Pointer, TEXT("BoneName")), FString::Printf(TEXT("no bone '%s' in this mesh"), *Socket.BoneName.ToString()));
			}
		}
	}
}

TArray<FString> FPropertyAssetContent::GetKinds()
{
	TArray<FString> Names;
	for (const FPropertyAssetKind& Kind : Kinds)
	{
		Names.Add(Kind.Name);
	}
	return Names;
}

bool FPropertyAssetContent::IsKind(const FString& Kind)
{
	return FindKind(Kind) != nullptr;
}

void FPropertyAssetContent::Load(const FContentAsset& Asset, const FString& Kind)
{
	const FPropertyAssetKind* AssetKind = FindKind(Kind);
	// Kind must be one that IsKind accepts; an unknown one is a caller's mistake and stops the
	// program, not a content error.
	check(AssetKind);
	const FJsonObject* Properties = Asset.Root.ReadObject(TEXT("properties"), FContentObjectReader::EPresence::Optional);
	Asset.Root.RejectUnknownFields();
	UObject* Object = NewObject<UObject>(&Asset.Package, AssetKind->Class(), FName(*Asset.AssetName), RF_Public | RF_Standalone);
	if (Properties)
	{
		const FPropertyImportResult Result = ImportObjectProperties(*Object, *Properties, EPropertyWriteContext::ClassDefaults);
		Asset.Errors.AddImportErrors(TEXT("/properties"), Result);
		// After a failed import the object may hold only some of its values, so the checks below
		// would report misleading errors.
		if (!Result.IsSuccess())
		{
			return;
		}
	}
	if (const USkeletalMesh* Mesh = Cast<USkeletalMesh>(Object))
	{
		CheckSkeleton(*Mesh, Asset.Errors);
	}
	// Runs for every kind, and also when no properties were given, so the class's default bounds
	// must pass too.
	CheckBounds(*Object, Asset.Errors);
}
