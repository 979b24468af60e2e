#include "Components/PrimitiveComponent.h"

UPrimitiveComponent::UPrimitiveComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, CollisionEnabled(ECollisionEnabled::QueryAndPhysics)
	, ObjectType(ECC_WorldStatic)
{
}

void UPrimitiveComponent::SetCollisionObjectType(ECollisionChannel Channel)
{
	if (Channel >= ECC_WorldStatic && Channel < ECC_MAX)
	{
		ObjectType = Channel;
	}
}

ECollisionChannel UPrimitiveComponent::GetCollisionObjectType() const
{
	return ObjectType;
}

void UPrimitiveComponent::SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse)
{
	CollisionResponses.SetResponse(Channel, NewResponse);
}

void UPrimitiveComponent::SetCollisionResponseToAllChannels(ECollisionResponse NewResponse)
{
	CollisionResponses.SetAllChannels(NewResponse);
}

void UPrimitiveComponent::SetCollisionResponseToChannels(const FCollisionResponseContainer& NewResponses)
{
	CollisionResponses = NewResponses;
}

ECollisionResponse UPrimitiveComponent::GetCollisionResponseToChannel(ECollisionChannel Channel) const
{
	return CollisionResponses.GetResponse(Channel);
}

void UPrimitiveComponent::SetCollisionEnabled(ECollisionEnabled::Type NewType)
{
	if (NewType >= ECollisionEnabled::NoCollision && NewType <= ECollisionEnabled::QueryAndPhysics)
	{
		CollisionEnabled = NewType;
	}
}

ECollisionEnabled::Type UPrimitiveComponent::GetCollisionEnabled() const
{
	return CollisionEnabled;
}

bool UPrimitiveComponent::IsCollisionEnabled() const
{
	return GetCollisionEnabled() != ECollisionEnabled::NoCollision;
}

bool UPrimitiveComponent::IsQueryCollisionEnabled() const
{
	const ECollisionEnabled::Type Enabled = GetCollisionEnabled();
	return Enabled == ECollisionEnabled::QueryOnly || Enabled == ECollisionEnabled::QueryAndPhysics;
}

bool UPrimitiveComponent::IsPhysicsCollisionEnabled() const
{
	const ECollisionEnabled::Type Enabled = GetCollisionEnabled();
	return Enabled == ECollisionEnabled::PhysicsOnly || Enabled == ECollisionEnabled::QueryAndPhysics;
}

void UPrimitiveComponent::SetGenerateOverlapEvents(bool bInGenerateOverlapEvents)
{
	bGenerateOverlapEvents = bInGenerateOverlapEvents;
}

bool UPrimitiveComponent::GetGenerateOverlapEvents() const
{
	return bGenerateOverlapEvents;
}
