/*
 * Sizes a sphere before UseShape makes it the root and binds its overlaps.
 */
#include "BenchSphereCollider.h"
#include "Components/SphereComponent.h"

ABenchSphereCollider::ABenchSphereCollider()
{
	USphereComponent* Sphere = CreateDefaultSubobject<USphereComponent>(TEXT("Sphere"));
	Sphere->InitSphereRadius(50.f);
	UseShape(Sphere);
}
