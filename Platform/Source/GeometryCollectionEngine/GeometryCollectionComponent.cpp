#include "GeometryCollection/GeometryCollectionComponent.h"
#include "GeometryCollection/GeometryCollectionObject.h"

UGeometryCollectionComponent::UGeometryCollectionComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	SetCollisionObjectType(ECC_WorldDynamic);
}

void UGeometryCollectionComponent::SetRestCollection(UGeometryCollection* RestCollectionIn)
{
	RestCollection = RestCollectionIn;
}
