/*
 * Makes the mesh the root, so attaching the actor places the mesh.
 */
#include "HeldItem.h"
#include "Components/StaticMeshComponent.h"

AHeldItem::AHeldItem()
{
	ItemMesh = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("ItemMeshComponent"));
	RootComponent = ItemMesh;
}
