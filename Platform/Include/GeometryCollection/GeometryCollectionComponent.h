#pragma once

#include "CoreMinimal.h"
#include "Components/MeshComponent.h"
#include "GeometryCollectionComponent.generated.h"

class UGeometryCollection;

// A primitive made of a geometry collection asset: the rest state of a breakable prop, colliding as the box
// of the collection's bounds. As the engine's, it is a destructible object that blocks everything and
// generates no overlap events unless asked to.
UCLASS(meta = (BlueprintSpawnableComponent))
class GEOMETRYCOLLECTIONENGINE_API UGeometryCollectionComponent : public UMeshComponent
{
	GENERATED_BODY()

public:
	UGeometryCollectionComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "ChaosPhysics")
	void SetRestCollection(UGeometryCollection* RestCollectionIn);
	const UGeometryCollection* GetRestCollection() const { return RestCollection; }

	// The collection's bounds; a point without one.
	FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const override;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "ChaosPhysics")
	UGeometryCollection* RestCollection = nullptr;
};
