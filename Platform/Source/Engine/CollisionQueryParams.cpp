/*
 * Builds the ignore lists that a collision query carries, tests components against them, and
 * resolves an overlap result to its component and owning actor. Actors and components are recorded
 * by unique ID, so a test compares IDs without touching the ignored objects.
 */
#include "CollisionQueryParams.h"
#include "Components/PrimitiveComponent.h"
#include "Engine/OverlapResult.h"
#include "GameFramework/Actor.h"

const FCollisionQueryParams FCollisionQueryParams::DefaultQueryParam;
const FCollisionResponseParams FCollisionResponseParams::DefaultResponseParam;

FCollisionQueryParams::FCollisionQueryParams(FName InTraceTag, bool bInTraceComplex, const AActor* InIgnoreActor)
	: TraceTag(InTraceTag)
	, bTraceComplex(bInTraceComplex)
{
	// Null is accepted here and leaves the ignore list as it was.
	AddIgnoredActor(InIgnoreActor);
}

void FCollisionQueryParams::AddIgnoredActor(const AActor* InIgnoreActor)
{
	if (InIgnoreActor)
	{
		IgnoredActors.AddUnique(InIgnoreActor->GetUniqueID());
	}
}

void FCollisionQueryParams::AddIgnoredActors(const TArray<AActor*>& InIgnoreActors)
{
	for (const AActor* Actor : InIgnoreActors)
	{
		AddIgnoredActor(Actor);
	}
}

void FCollisionQueryParams::AddIgnoredComponent(const UPrimitiveComponent* InIgnoreComponent)
{
	if (InIgnoreComponent)
	{
		IgnoredComponents.AddUnique(InIgnoreComponent->GetUniqueID());
	}
}

bool FCollisionQueryParams::IsIgnored(const UPrimitiveComponent& Component) const
{
	const AActor* Owner = Component.GetOwner();
	// A component without an owner can only be matched by its own ID.
	return (Owner && IgnoredActors.Contains(Owner->GetUniqueID())) || IgnoredComponents.Contains(Component.GetUniqueID());
}

UPrimitiveComponent* FOverlapResult::GetComponent() const
{
	return Component.Get();
}

AActor* FOverlapResult::GetActor() const
{
	const UPrimitiveComponent* Primitive = GetComponent();
	// Null means either that the component did not resolve or that it has no owner.
	return Primitive ? Primitive->GetOwner() : nullptr;
}
