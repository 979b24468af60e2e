#pragma once

#include "CoreMinimal.h"
#include "Components/BoxComponent.h"
#include "GameFramework/Actor.h"
#include "Interfaces/PickupInterface.h"
#include "PickupReceivers.generated.h"

class AItem;

// One call a pickup made on its receiver.
struct FPickupCall
{
	AItem* Item = nullptr;
	FString PickupName;
	// Whether the pickup's effect was still playing when the call came.
	bool bEmbersActive = false;
};

// A box-rooted actor that overlaps everything; moving it onto a pickup's sphere begins the overlap.
UCLASS()
class APickupBystander : public AActor
{
	GENERATED_BODY()

public:
	APickupBystander();

	UPROPERTY()
	UBoxComponent* Body = nullptr;
};

// Collects pickups natively and records each call; may destroy the pickup it is handed, as the player does.
UCLASS()
class APickupReceiver : public APickupBystander, public IPickupInterface
{
	GENERATED_BODY()

public:
	void SetOverlappingPickup(AItem* Item, FString PickupName) override;

	TArray<FPickupCall> Calls;
	bool bDestroysPickup = false;
};
