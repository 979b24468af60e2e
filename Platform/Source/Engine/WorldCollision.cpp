#include "Components/PrimitiveComponent.h"
#include "Engine/World.h"
#include "PhysScene.h"

namespace
{
	// The weaker of the component's response to the channel and the query's to the component's type.
	ECollisionResponse GetQueryResponse(const UPrimitiveComponent& Component, ECollisionChannel TraceChannel,
		const FCollisionResponseParams& ResponseParam)
	{
		const ECollisionResponse ToQuery = Component.GetCollisionResponseToChannel(TraceChannel);
		const ECollisionResponse FromQuery = ResponseParam.CollisionResponse.GetResponse(Component.GetCollisionObjectType());
		return FMath::Min(ToQuery, FromQuery);
	}

	class FTraceFilter final : public FPhysQueryFilter
	{
	public:
		FTraceFilter(ECollisionChannel InChannel, ECollisionResponse InMinimum, const FCollisionQueryParams& InParams,
			const FCollisionResponseParams& InResponseParam)
			: Channel(InChannel)
			, Minimum(InMinimum)
			, Params(InParams)
			, ResponseParam(InResponseParam)
		{
		}

		bool IsBodyAccepted(void* UserData) const override
		{
			const UPrimitiveComponent& Component = *static_cast<const UPrimitiveComponent*>(UserData);
			return GetQueryResponse(Component, Channel, ResponseParam) >= Minimum && !Params.IsIgnored(Component);
		}

	private:
		ECollisionChannel Channel;
		ECollisionResponse Minimum;
		const FCollisionQueryParams& Params;
		const FCollisionResponseParams& ResponseParam;
	};

	void FillComponent(FHitResult& OutHit, void* UserData)
	{
		UPrimitiveComponent* Component = static_cast<UPrimitiveComponent*>(UserData);
		OutHit.Component = Component;
		OutHit.Actor = Component->GetOwner();
	}
}

bool UWorld::LineTraceSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel,
	const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
	return SweepSingleByChannel(OutHit, Start, End, FQuat::Identity, TraceChannel, FCollisionShape(), Params, ResponseParam);
}

bool UWorld::SweepSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot,
	ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params,
	const FCollisionResponseParams& ResponseParam) const
{
	OutHit = FHitResult(Start, End);
	if (!PhysicsScene)
	{
		return false;
	}
	const FTraceFilter Blockers(TraceChannel, ECR_Block, Params, ResponseParam);
	const bool bIsLine = CollisionShape.IsNearlyZero();
	const FCollisionShape Shape = bIsLine ? FCollisionShape() : CollisionShape;

	// Bullet's casts and rays miss what they start inside, and a sweep of no length casts nothing.
	TArray<FPhysOverlap> Overlaps;
	PhysicsScene->OverlapShape(Shape, Start, Rot, Blockers, Overlaps);
	const FPhysOverlap* Deepest = nullptr;
	for (const FPhysOverlap& Overlap : Overlaps)
	{
		if (!Deepest || Overlap.PenetrationDepth > Deepest->PenetrationDepth)
		{
			Deepest = &Overlap;
		}
	}
	if (Deepest)
	{
		OutHit.bBlockingHit = true;
		OutHit.bStartPenetrating = true;
		OutHit.Time = 0.f;
		OutHit.Distance = 0.f;
		OutHit.Location = Start;
		if (bIsLine)
		{
			// A ray has no volume to push out: it is met where it starts, facing back along itself.
			OutHit.ImpactPoint = Start;
			OutHit.Normal = -(End - Start).GetSafeNormal();
			OutHit.ImpactNormal = OutHit.Normal;
		}
		else
		{
			OutHit.ImpactPoint = Deepest->Point;
			OutHit.Normal = Deepest->Normal;
			OutHit.ImpactNormal = Deepest->Normal;
			OutHit.PenetrationDepth = Deepest->PenetrationDepth;
		}
		FillComponent(OutHit, Deepest->UserData);
		return true;
	}

	FPhysSweepHit Hit;
	if (!PhysicsScene->SweepShape(Shape, Rot, Start, End, Blockers, Hit))
	{
		return false;
	}
	const FVector Delta = End - Start;
	OutHit.bBlockingHit = true;
	OutHit.Time = Hit.Time;
	OutHit.Distance = static_cast<float>(Delta.Size() * Hit.Time);
	OutHit.Location = Start + Delta * Hit.Time;
	OutHit.ImpactPoint = Hit.ImpactPoint;
	OutHit.ImpactNormal = Hit.ImpactNormal;
	// A round shape's own normal points from the impact to its centre; a box's or a ray's is the face's.
	const bool bIsRound = Shape.IsSphere() || Shape.IsCapsule();
	const FVector CentreNormal = (OutHit.Location - Hit.ImpactPoint).GetSafeNormal();
	OutHit.Normal = bIsRound && !CentreNormal.IsNearlyZero() ? CentreNormal : Hit.ImpactNormal;
	FillComponent(OutHit, Hit.UserData);
	return true;
}

bool UWorld::OverlapMultiByChannel(TArray<FOverlapResult>& OutOverlaps, const FVector& Pos, const FQuat& Rot,
	ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params,
	const FCollisionResponseParams& ResponseParam) const
{
	OutOverlaps.Reset();
	if (!PhysicsScene || CollisionShape.IsNearlyZero())
	{
		return false;
	}
	TArray<FPhysOverlap> Overlaps;
	PhysicsScene->OverlapShape(CollisionShape, Pos, Rot, FTraceFilter(TraceChannel, ECR_Overlap, Params, ResponseParam), Overlaps);
	bool bBlocked = false;
	for (const FPhysOverlap& Overlap : Overlaps)
	{
		UPrimitiveComponent* Component = static_cast<UPrimitiveComponent*>(Overlap.UserData);
		FOverlapResult& Result = OutOverlaps[OutOverlaps.AddDefaulted()];
		Result.Component = Component;
		Result.bBlockingHit = GetQueryResponse(*Component, TraceChannel, ResponseParam) == ECR_Block;
		bBlocked |= Result.bBlockingHit;
	}
	OutOverlaps.Sort([](const FOverlapResult& A, const FOverlapResult& B)
		{ return A.Component.Get()->GetCreationOrder() < B.Component.Get()->GetCreationOrder(); });
	return bBlocked;
}
