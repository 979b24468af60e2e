/*
 * Offers a pickup to an actor that enters its sphere and withdraws the offer when the actor
 * leaves. BeginPlay binds both handlers, and the receiver, reached through IPickupInterface, does
 * the collecting.
 */
#include "Items/Pickups.h"
#include "Components/SphereComponent.h"
#include "Interfaces/PickupInterface.h"
#include "NiagaraComponent.h"

APickups::APickups()
	: EmbersEffect(nullptr)
	, bStophovering(false)
	, Sphere(nullptr)
{
	Sphere = CreateDefaultSubobject<USphereComponent>(TEXT("Sphere"));
	// AItem's constructor has already made the mesh the root, so there is a parent to attach to.
	Sphere->SetupAttachment(GetRootComponent());
}

void APickups::BeginPlay()
{
	Super::BeginPlay();
	Sphere->OnComponentBeginOverlap.AddDynamic(this, &APickups::OnSphereOverlap);
	Sphere->OnComponentEndOverlap.AddDynamic(this, &APickups::OnSphereEndOverlap);
}

void APickups::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);
}

void APickups::OnSphereOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
	int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult)
{
	// An actor without the interface is offered nothing, yet its overlap still switches the embers
	// off below.
	if (IPickupInterface* Receiver = Cast<IPickupInterface>(OtherActor))
	{
		Receiver->SetOverlappingPickup(this, TypeOfPickup);
	}
	// Also after the receiver has destroyed this pickup: its components live until they are collected.
	if (EmbersEffect)
	{
		EmbersEffect->Deactivate();
	}
}

void APickups::OnSphereEndOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
	int32 OtherBodyIndex)
{
	bStophovering = false;
	if (IPickupInterface* Receiver = Cast<IPickupInterface>(OtherActor))
	{
		Receiver->SetOverlappingPickup(nullptr, FString());
	}
}
