#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "GeometryCollectionObject.generated.h"

// A fractured mesh asset: the pieces a geometry collection component breaks into. The stand-in simulates no
// fracture, so the asset carries no pieces.
UCLASS(BlueprintType)
class GEOMETRYCOLLECTIONENGINE_API UGeometryCollection : public UObject
{
	GENERATED_BODY()

public:
	UGeometryCollection();
};
