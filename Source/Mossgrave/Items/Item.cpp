/*
 * Sets up the mesh root and advances the clock behind the two wave helpers. A subclass that
 * overrides Tick must call Super::Tick, or both waves stand still.
 */
#include "Items/Item.h"
#include "Components/StaticMeshComponent.h"

AItem::AItem()
	: ItemMesh(nullptr)
	, Amplitude(0.25f)
	, TimeConstant(5.f)
	, RunningTime(0.f)
{
	PrimaryActorTick.bCanEverTick = true;

	ItemMesh = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("ItemMeshComponent"));
	RootComponent = ItemMesh;
	ItemMesh->SetCollisionResponseToAllChannels(ECollisionResponse::ECR_Ignore);
	ItemMesh->SetCollisionEnabled(ECollisionEnabled::NoCollision);
}

void AItem::BeginPlay()
{
	Super::BeginPlay();
}

void AItem::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);
	RunningTime += DeltaTime;
}

float AItem::TransformedSin()
{
	// With the defaults, swings between -0.25 and 0.25, one cycle lasting 2π / 5, about 1.26
	// seconds.
	return Amplitude * FMath::Sin(RunningTime * TimeConstant);
}

float AItem::TransformedCos()
{
	return Amplitude * FMath::Cos(RunningTime * TimeConstant);
}
