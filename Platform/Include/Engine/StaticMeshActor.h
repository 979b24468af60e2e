#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "StaticMeshActor.generated.h"

class UStaticMeshComponent;

// A level's static geometry: an actor that is its static mesh, placed and never moved.
UCLASS(ConversionRoot, meta = (ChildCanTick))
class ENGINE_API AStaticMeshActor : public AActor
{
	GENERATED_BODY()

public:
	AStaticMeshActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UStaticMeshComponent* GetStaticMeshComponent() const { return StaticMeshComponent; }

private:
	UPROPERTY(Category = StaticMeshActor, VisibleAnywhere, BlueprintReadOnly, meta = (ExposeFunctionCategories = "Mesh,Rendering,Physics,Components|StaticMesh", AllowPrivateAccess = "true"))
	UStaticMeshComponent* StaticMeshComponent = nullptr;
};
