/*
 * Builds the simple root components of the arena's actors and keeps the enemy's bomb history.
 */
#include "EnemyFixtures.h"
#include "Components/BoxComponent.h"
#include "Components/SceneComponent.h"

void AEnemyProbe::CreateBomb_Implementation()
{
	// Appending, not overwriting, lets a test check how often the event ran too.
	HasBombAtEachBomb.Add(bHasBomb);
}

AArenaBlock::AArenaBlock()
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->SetCollisionObjectType(ECC_WorldStatic);
	Box->SetCollisionResponseToAllChannels(ECR_Block);
	RootComponent = Box;
}

APatrolPoint::APatrolPoint()
{
	Spot = CreateDefaultSubobject<USceneComponent>(TEXT("Spot"));
	RootComponent = Spot;
}
