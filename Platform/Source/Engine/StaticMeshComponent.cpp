/*
 * Shows a static mesh and takes its bounds from it, falling back to the parent class when no mesh
 * is set.
 */
#include "Components/StaticMeshComponent.h"
#include "Engine/StaticMesh.h"

UStaticMeshComponent::UStaticMeshComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The engine's "BlockAllDynamic" collision profile.
	SetCollisionObjectType(ECC_WorldDynamic);
}

bool UStaticMeshComponent::SetStaticMesh(UStaticMesh* NewMesh)
{
	// Setting the same mesh again returns false and skips the body update.
	if (NewMesh == StaticMesh)
	{
		return false;
	}
	StaticMesh = NewMesh;
	UpdateBodySetup(true);
	return true;
}

FBoxSphereBounds UStaticMeshComponent::CalcBounds(const FTransform& LocalToWorld) const
{
	return StaticMesh ? StaticMesh->GetBounds().TransformBy(LocalToWorld) : Super::CalcBounds(LocalToWorld);
}
