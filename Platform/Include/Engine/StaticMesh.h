#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "StaticMesh.generated.h"

// A rigid mesh asset. The stand-in draws nothing, so the asset carries no geometry.
UCLASS(hidecategories = Object, BlueprintType)
class ENGINE_API UStaticMesh : public UObject
{
	GENERATED_BODY()

public:
	UStaticMesh();
};
