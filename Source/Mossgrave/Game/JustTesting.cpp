/*
 * Turns ticking on and forwards BeginPlay and Tick to AActor.
 */
#include "Game/JustTesting.h"

AjustTesting::AjustTesting()
{
	PrimaryActorTick.bCanEverTick = true;
}

void AjustTesting::BeginPlay()
{
	Super::BeginPlay();
}

void AjustTesting::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);
}
