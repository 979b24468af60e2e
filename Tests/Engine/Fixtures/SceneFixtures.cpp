/*
 * Implements scene components and actors with known geometry, so that expected transforms can be
 * worked out by hand. The socketed component answers for one socket itself, leaves other names to
 * the base class, and logs each transform update.
 */
#include "SceneFixtures.h"

const FName USocketedComponent::GripSocket(TEXT("Grip"));
const FTransform USocketedComponent::GripOffset(FRotator(0.0, 90.0, 0.0), FVector(10.0, 0.0, 5.0));

FTransform USocketedComponent::GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace) const
{
	if (InSocketName != GripSocket)
	{
		return Super::GetSocketTransform(InSocketName, TransformSpace);
	}
	// Transforms multiply left to right: the offset applies first, then the component's own
	// transform. With the component at (100, 0, 0), unturned and unscaled, the socket is at (110,
	// 0, 5) in the world, turned 90 degrees.
	return TransformSpace == RTS_Component ? GripOffset : GripOffset * GetComponentTransform();
}

void USocketedComponent::OnUpdateTransform(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport)
{
	Super::OnUpdateTransform(UpdateTransformFlags, Teleport);
	TransformUpdates.Add(UpdateTransformFlags);
	UpdatedLocations.Add(GetComponentLocation());
}

bool USocketedComponent::DoesSocketExist(FName InSocketName) const
{
	return InSocketName == GripSocket;
}

ARigActor::ARigActor()
{
	Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	RootComponent = Root;
	Arm = CreateDefaultSubobject<USceneComponent>(TEXT("Arm"));
	Arm->SetupAttachment(Root);
	Hand = CreateDefaultSubobject<USocketedComponent>(TEXT("Hand"));
	Hand->SetupAttachment(Arm);
}

AOffsetRootActor::AOffsetRootActor()
{
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	// Set on the class defaults, this offset is combined with the spawn transform instead of being
	// replaced by it.
	RootComponent->SetRelativeLocation(FVector(10.0, 0.0, 0.0));
}
