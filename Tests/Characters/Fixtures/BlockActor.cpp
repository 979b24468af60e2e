/*
 * Builds the box as the actor's root, a WorldStatic object blocking all channels.
 */
#include "BlockActor.h"
#include "Components/BoxComponent.h"

ABlockActor::ABlockActor()
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->SetCollisionObjectType(ECC_WorldStatic);
	Box->SetCollisionResponseToAllChannels(ECR_Block);
	RootComponent = Box;
}
