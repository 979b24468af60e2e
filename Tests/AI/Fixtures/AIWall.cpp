/*
 * Makes one blocking box the root, so the actor's location is the box's centre.
 */
#include "AIWall.h"
#include "Components/BoxComponent.h"

AAIWall::AAIWall()
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->SetCollisionObjectType(ECC_WorldStatic);
	Box->SetCollisionResponseToAllChannels(ECR_Block);
	RootComponent = Box;
}
