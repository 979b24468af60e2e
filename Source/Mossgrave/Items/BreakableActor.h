#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Interfaces/HitInterface.h"
#include "Templates/SubclassOf.h"
#include "BreakableActor.generated.h"

class APickups;
class UCapsuleComponent;
class UGeometryCollectionComponent;

// A fractured prop that drops one pickup the first time it is hit. Content's fields, raised by the
// weapon at the impact point, break the geometry; this class only makes the drop.
UCLASS()
class MOSSGRAVE_API ABreakableActor : public AActor, public IHitInterface
{
	GENERATED_BODY()

public:
	ABreakableActor();

	virtual void Tick(float DeltaTime) override;

	virtual void GetHit_Implementation(const FVector& ImpactPoint, AActor* Hitter) override;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	UGeometryCollectionComponent* GeometryCollection;

	// Pawns bump into this rather than into the pieces.
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	UCapsuleComponent* Capsule;

protected:
	virtual void BeginPlay() override;

private:
	UPROPERTY(EditAnywhere)
	TArray<TSubclassOf<APickups>> PickUpArray;

	bool bBroken;
};
