#pragma once

#include "CoreMinimal.h"

struct FContentAsset;

// The asset kinds that are their reflected properties and nothing more: "Sound" (a USoundWave),
// "ParticleSystem", "StaticMesh" and "SkeletalMesh" (bones and sockets). "properties" is written by reflected
// name as class defaults are; a skeletal mesh's bone and socket names are checked against each other.
class FPropertyAssetContent
{
public:
	static void Load(const FContentAsset& Asset, const FString& Kind);
};
