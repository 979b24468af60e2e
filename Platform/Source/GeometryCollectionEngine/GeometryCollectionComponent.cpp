/*
 * Places a geometry collection in the world as a destructible collision object without overlap
 * events. Its bounds come from the rest collection, or from the base class while there is none.
 */
#include "GeometryCollection/GeometryCollectionComponent.h"
#include "GeometryCollection/GeometryCollectionObject.h"

UGeometryCollectionComponent::UGeometryCollectionComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	SetCollisionObjectType(ECC_Destructible);
	SetGenerateOverlapEvents(false);
}

void UGeometryCollectionComponent::SetRestCollection(UGeometryCollection* RestCollectionIn)
{
	if (RestCollectionIn == RestCollection)
	{
		return;
	}
	RestCollection = RestCollectionIn;
	// Comes after the assignment, so that the update sees the new collection.
	UpdateBodySetup(true);
}

FBoxSphereBounds UGeometryCollectionComponent::CalcBounds(const FTransform& LocalToWorld) const
{
	return RestCollection ? RestCollection->GetBounds().TransformBy(LocalToWorld) : Super::CalcBounds(LocalToWorld);
}
