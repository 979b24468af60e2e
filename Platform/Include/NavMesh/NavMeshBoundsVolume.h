#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "NavMeshBoundsVolume.generated.h"

// A placed box that says where the navigation mesh is built: the mesh covers the union of a level's
// volumes, and a level without one has none. The box is BrushExtent (half its size) scaled, turned and
// moved with the actor.
UCLASS()
class NAVIGATIONSYSTEM_API ANavMeshBoundsVolume : public AActor
{
	GENERATED_BODY()

public:
	ANavMeshBoundsVolume(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Half the box's size before the actor's scale; the engine's default brush is a cube of 200.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Navigation)
	FVector BrushExtent = FVector(100.0, 100.0, 100.0);

	// Whether the world point lies in the box (its faces included).
	bool EncompassesPoint(const FVector& Point) const;
	// The corners of the box's world bounds, aligned to the world's axes.
	void GetWorldBounds(FVector& OutMin, FVector& OutMax) const;
};
