/*
 * Passes construction on to the base class and adds nothing.
 */
#include "Components/MeshComponent.h"

UMeshComponent::UMeshComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
