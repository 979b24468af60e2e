#pragma once

#include "CoreMinimal.h"
#include "Components/SphereComponent.h"
#include "GameFramework/Actor.h"
#include "Interfaces/PickupInterface.h"
#include "SoakCollector.generated.h"

class AItem;
class APickups;

// Collects the pickups it is moved onto, as the player does: the pickup hands itself over when the
// collector's sphere begins to overlap it, and the collector destroys it.
UCLASS()
class ASoakCollector : public AActor, public IPickupInterface
{
	GENERATED_BODY()

public:
	ASoakCollector();

	void SetOverlappingPickup(AItem* Item, FString PickupName) override;

	UPROPERTY()
	USphereComponent* Body = nullptr;

	// What it collected since the arena last emptied the list: a move can land on more than one pickup.
	TArray<APickups*> Collected;
};
