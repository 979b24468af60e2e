/*
 * Adds two shapes to the inherited components: one follows the mesh, the other the root.
 */
#include "BenchCharacter.h"
#include "Components/BoxComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/SphereComponent.h"

ABenchCharacter::ABenchCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	WeaponBox = CreateDefaultSubobject<UBoxComponent>(TEXT("WeaponBox"));
	WeaponBox->SetupAttachment(GetMesh());
	// Switched off, so the box adds no overlaps or hits of its own as the character moves.
	WeaponBox->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	SenseSphere = CreateDefaultSubobject<USphereComponent>(TEXT("SenseSphere"));
	SenseSphere->SetupAttachment(RootComponent);
}
