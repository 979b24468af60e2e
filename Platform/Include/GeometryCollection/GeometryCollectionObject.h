#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "GeometryCollectionObject.generated.h"

// A fractured mesh asset: the pieces a geometry collection component breaks into. The stand-in simulates no
// fracture, so the asset carries no pieces, only the bounds of the whole at rest.
UCLASS(BlueprintType)
class GEOMETRYCOLLECTIONENGINE_API UGeometryCollection : public UObject
{
	GENERATED_BODY()

public:
	UGeometryCollection();

	FBoxSphereBounds GetBounds() const { return ImportedBounds; }
	void SetImportedBounds(const FBoxSphereBounds& InBounds) { ImportedBounds = InBounds; }

private:
	// In the collection's own space; zero for a collection of no extent.
	UPROPERTY(EditAnywhere, Category = GeometryCollection, meta = (AllowPrivateAccess = "true"))
	FBoxSphereBounds ImportedBounds;
};
