/*
 * Counts jump stops before passing them on, and builds the ground.
 */
#include "PlayerFixtures.h"
#include "Components/BoxComponent.h"

void APlayerProbe::StopJumping()
{
	++StopJumpingCalls;
	Super::StopJumping();
}

AGroundSlab::AGroundSlab()
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->SetCollisionObjectType(ECC_WorldStatic);
	Box->SetCollisionResponseToAllChannels(ECR_Block);
	// With the slab's origin at height 0, its walkable top is at 50.
	Box->InitBoxExtent(FVector(5000.0, 5000.0, 50.0));
	RootComponent = Box;
}
