/*
 * Builds the box in the constructor, so it is already the root when the actor is placed.
 */
#include "BenchBlock.h"
#include "Components/BoxComponent.h"

ABenchBlock::ABenchBlock()
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->SetCollisionObjectType(ECC_WorldStatic);
	Box->SetCollisionResponseToAllChannels(ECR_Block);
	RootComponent = Box;
}
