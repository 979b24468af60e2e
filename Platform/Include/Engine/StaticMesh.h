#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "StaticMesh.generated.h"

// A rigid mesh asset. The stand-in draws nothing, so the asset carries no geometry, only the bounds that
// its geometry would have: what a mesh component's collision is made of.
UCLASS(hidecategories = Object, BlueprintType)
class ENGINE_API UStaticMesh : public UObject
{
	GENERATED_BODY()

public:
	UStaticMesh();

	FBoxSphereBounds GetBounds() const { return ImportedBounds; }
	void SetImportedBounds(const FBoxSphereBounds& InBounds) { ImportedBounds = InBounds; }

private:
	// In the mesh's own space; zero for a mesh of no extent.
	UPROPERTY(EditAnywhere, Category = StaticMesh, meta = (AllowPrivateAccess = "true"))
	FBoxSphereBounds ImportedBounds;
};
