/*
 * Sets up the one shape a subclass constructor hands over, then counts its overlap begins and ends
 * together.
 */
#include "BenchCollider.h"

void ABenchCollider::UseShape(UShapeComponent* InShape)
{
	Shape = InShape;
	RootComponent = Shape;
	// Query-only keeps the shape out of the physics simulation but open to overlaps, sweeps and
	// traces.
	Shape->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	Shape->SetCollisionObjectType(ECC_WorldDynamic);
	Shape->SetCollisionResponseToAllChannels(ECR_Overlap);
	// Must follow the call for all channels, which would otherwise put Visibility back to overlap.
	Shape->SetCollisionResponseToChannel(ECC_Visibility, ECR_Block);
	Shape->SetGenerateOverlapEvents(true);
	// AddDynamic binds by function name, so both handlers must stay UFUNCTIONs.
	Shape->OnComponentBeginOverlap.AddDynamic(this, &ABenchCollider::HandleBeginOverlap);
	Shape->OnComponentEndOverlap.AddDynamic(this, &ABenchCollider::HandleEndOverlap);
}

void ABenchCollider::HandleBeginOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
	int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult)
{
	(void)OverlappedComponent;
	(void)OtherActor;
	(void)OtherComp;
	(void)OtherBodyIndex;
	(void)bFromSweep;
	(void)SweepResult;
	// A touch that begins and ends adds two in all: one here, one in HandleEndOverlap.
	++OverlapEvents;
}

void ABenchCollider::HandleEndOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
	int32 OtherBodyIndex)
{
	(void)OverlappedComponent;
	(void)OtherActor;
	(void)OtherComp;
	(void)OtherBodyIndex;
	++OverlapEvents;
}
