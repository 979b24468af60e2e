#pragma once

#include "CoreMinimal.h"

struct FContentAsset;

// The asset kinds that are their reflected properties and nothing more: "Sound" (a USoundWave),
// "ParticleSystem", "StaticMesh", "SkeletalMesh" (bones and sockets), "GeometryCollection" and
// "NiagaraSystem". "properties" is written by reflected name as class defaults are; a skeletal mesh's bone
// and socket names are checked against each other, and bounds (the meshes' ImportedBounds) against
// themselves.
class FPropertyAssetContent
{
public:
	// In the order the loader lists its kinds.
	static TArray<FString> GetKinds();
	static bool IsKind(const FString& Kind);
	static void Load(const FContentAsset& Asset, const FString& Kind);
};
