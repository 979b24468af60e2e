#pragma once

#include "CoreMinimal.h"
#include "Engine/CollisionTypes.h"

class AActor;
class UPrimitiveComponent;

// What a trace or overlap query leaves out, and the tag it is known by.
struct ENGINE_API FCollisionQueryParams
{
	FName TraceTag;
	FName OwnerTag;
	// Accepted for the engine's signature; every shape here is simple.
	bool bTraceComplex = false;

	FCollisionQueryParams() = default;
	explicit FCollisionQueryParams(FName InTraceTag, bool bInTraceComplex = false, const AActor* InIgnoreActor = nullptr);

	void AddIgnoredActor(const AActor* InIgnoreActor);
	void AddIgnoredActors(const TArray<AActor*>& InIgnoreActors);
	void AddIgnoredComponent(const UPrimitiveComponent* InIgnoreComponent);
	void ClearIgnoredActors() { IgnoredActors.Reset(); }
	// The unique ids of the ignored actors.
	const TArray<uint32>& GetIgnoredActors() const { return IgnoredActors; }
	bool IsIgnored(const UPrimitiveComponent& Component) const;

	static const FCollisionQueryParams DefaultQueryParam;

private:
	TArray<uint32> IgnoredActors;
	TArray<uint32> IgnoredComponents;
};

// How the query itself responds to each object type; blocking everything by default.
struct ENGINE_API FCollisionResponseParams
{
	FCollisionResponseContainer CollisionResponse;

	FCollisionResponseParams() = default;
	explicit FCollisionResponseParams(ECollisionResponse DefaultResponse)
		: CollisionResponse(DefaultResponse)
	{
	}

	static const FCollisionResponseParams DefaultResponseParam;
};
