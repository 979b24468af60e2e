/*
 * Turns the first hit on a prop into one randomly chosen pickup. The constructor divides collision
 * between the fractured pieces and a capsule, and GetHit_Implementation uses bBroken to let later
 * hits pass without a second drop.
 */
#include "Items/BreakableActor.h"
#include "Components/CapsuleComponent.h"
#include "Engine/World.h"
#include "GeometryCollection/GeometryCollectionComponent.h"
#include "Items/Pickups.h"

ABreakableActor::ABreakableActor()
	: GeometryCollection(nullptr)
	, Capsule(nullptr)
	, bBroken(false)
{
	PrimaryActorTick.bCanEverTick = false;

	GeometryCollection = CreateDefaultSubobject<UGeometryCollectionComponent>(TEXT("GeometryCollection"));
	SetRootComponent(GeometryCollection);
	GeometryCollection->SetGenerateOverlapEvents(true);
	GeometryCollection->SetCollisionResponseToChannel(ECollisionChannel::ECC_Camera, ECollisionResponse::ECR_Ignore);
	GeometryCollection->SetCollisionResponseToChannel(ECollisionChannel::ECC_Pawn, ECollisionResponse::ECR_Ignore);

	Capsule = CreateDefaultSubobject<UCapsuleComponent>(TEXT("Capsule"));
	Capsule->SetupAttachment(GetRootComponent());
	// The order matters: this clears every channel, so running it after the next call would erase
	// the pawn block.
	Capsule->SetCollisionResponseToAllChannels(ECollisionResponse::ECR_Ignore);
	Capsule->SetCollisionResponseToChannel(ECollisionChannel::ECC_Pawn, ECollisionResponse::ECR_Block);
}

void ABreakableActor::BeginPlay()
{
	Super::BeginPlay();
}

void ABreakableActor::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);
}

void ABreakableActor::GetHit_Implementation(const FVector& ImpactPoint, AActor* Hitter)
{
	if (bBroken)
	{
		return;
	}
	// Broken even when nothing drops: an empty list or entry, or no world.
	bBroken = true;

	UWorld* World = GetWorld();
	if (!World || PickUpArray.Num() == 0)
	{
		return;
	}

	// Lifts the drop above the actor's origin: a prop at z = 100 releases its pickup at z = 175.
	const FVector Location = GetActorLocation() + FVector(0.0, 0.0, 75.0);
	// RandRange includes both ends, hence the minus one: three entries give 0 to 2. Listing a
	// class twice doubles its chance.
	const int32 Selection = FMath::RandRange(0, PickUpArray.Num() - 1);
	World->SpawnActor<APickups>(PickUpArray[Selection], Location, GetActorRotation());
}
