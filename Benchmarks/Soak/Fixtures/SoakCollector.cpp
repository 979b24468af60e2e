/*
 * Lists and then destroys each pickup handed over through the interface, and ignores other items.
 */
#include "SoakCollector.h"
#include "Items/Pickups.h"

ASoakCollector::ASoakCollector()
{
	Body = CreateDefaultSubobject<USphereComponent>(TEXT("Body"));
	RootComponent = Body;
	Body->InitSphereRadius(30.f);
	Body->SetCollisionResponseToAllChannels(ECR_Overlap);
}

void ASoakCollector::SetOverlappingPickup(AItem* Item, FString PickupName)
{
	// The end of an overlap hands over nothing.
	if (APickups* Pickup = Cast<APickups>(Item); Pickup && !PickupName.IsEmpty())
	{
		// The list is no UPROPERTY and keeps nothing alive, so read its entries before garbage is
		// collected.
		Collected.Add(Pickup);
		Pickup->Destroy();
	}
}
