/*
 * Provides a small overlapping body and a receiver that logs each pickup call.
 */
#include "PickupReceivers.h"
#include "Items/Pickups.h"
#include "NiagaraComponent.h"

APickupBystander::APickupBystander()
{
	Body = CreateDefaultSubobject<UBoxComponent>(TEXT("Body"));
	RootComponent = Body;
	Body->SetBoxExtent(FVector(10.0, 10.0, 10.0));
	Body->SetCollisionResponseToAllChannels(ECR_Overlap);
}

void APickupReceiver::SetOverlappingPickup(AItem* Item, FString PickupName)
{
	const APickups* Pickup = Cast<APickups>(Item);
	// Read before the destruction below, which would change the effect's state. An item that is no
	// pickup records false.
	Calls.Add({Item, PickupName, Pickup && Pickup->EmbersEffect && Pickup->EmbersEffect->IsActive()});
	if (bDestroysPickup && Item)
	{
		Item->Destroy();
	}
}
