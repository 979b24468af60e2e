/*
 * Builds an actor with a static mesh component as root, so the actor's transform is the mesh's.
 */
#include "Engine/StaticMeshActor.h"
#include "Components/StaticMeshComponent.h"

AStaticMeshActor::AStaticMeshActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	StaticMeshComponent = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("StaticMeshComponent0"));
	RootComponent = StaticMeshComponent;
}
