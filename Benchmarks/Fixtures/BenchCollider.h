#pragma once

#include "CoreMinimal.h"
#include "Components/ShapeComponent.h"
#include "GameFramework/Actor.h"
#include "BenchCollider.generated.h"

// An actor whose root is one query-only shape that overlaps other colliders, blocks Visibility (so box
// traces stop on it) and counts the begins and ends it hears, so a benchmark can tell overlaps happened.
UCLASS()
class ABenchCollider : public AActor
{
	GENERATED_BODY()

public:
	UPROPERTY()
	UShapeComponent* Shape = nullptr;

	UFUNCTION()
	void HandleBeginOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
		int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

	UFUNCTION()
	void HandleEndOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex);

	int32 OverlapEvents = 0;

protected:
	// Takes the subclass's shape as root and gives it the benchmark's collision settings.
	void UseShape(UShapeComponent* InShape);
};
