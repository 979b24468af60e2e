#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "PickupInterface.generated.h"

class AItem;

UINTERFACE(MinimalAPI)
class UPickupInterface : public UInterface
{
	GENERATED_BODY()
};

// Anything that collects pickups. A pickup calls it with itself and its type name when the receiver
// begins to overlap it, and with no pickup and an empty name when the overlap ends.
class MOSSGRAVE_API IPickupInterface
{
	GENERATED_BODY()

public:
	virtual void SetOverlappingPickup(AItem* Item, FString PickupName) = 0;
};
