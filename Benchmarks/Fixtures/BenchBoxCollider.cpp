/*
 * Sizes a box, then hands it to UseShape, which makes it the root and binds its overlaps.
 */
#include "BenchBoxCollider.h"
#include "Components/BoxComponent.h"

ABenchBoxCollider::ABenchBoxCollider()
{
	UBoxComponent* Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->InitBoxExtent(FVector(50.0, 50.0, 50.0));
	UseShape(Box);
}
