#pragma once

#include "CoreMinimal.h"
#include "Components/MeshComponent.h"
#include "GeometryCollectionComponent.generated.h"

class UGeometryCollection;

// A primitive made of a geometry collection asset: the rest state of a breakable prop.
UCLASS(meta = (BlueprintSpawnableComponent))
class GEOMETRYCOLLECTIONENGINE_API UGeometryCollectionComponent : public UMeshComponent
{
	GENERATED_BODY()

public:
	UGeometryCollectionComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "ChaosPhysics")
	void SetRestCollection(UGeometryCollection* RestCollectionIn);
	const UGeometryCollection* GetRestCollection() const { return RestCollection; }

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "ChaosPhysics")
	UGeometryCollection* RestCollection = nullptr;
};
