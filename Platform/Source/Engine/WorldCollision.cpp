/*
 * Answers line traces, shape sweeps and overlap tests by querying the physics scene and turning
 * its raw results into hit and overlap results. Each query builds a filter from the channel, the
 * parameters and the weakest response it accepts, and the scene hands back bodies whose user data
 * is their primitive component. What a shape already touches at its start is reported as a
 * penetrating hit at time zero and takes precedence over what it meets on the way. Ties and lists
 * are ordered by component creation, so results do not depend on the layout of the scene's tree.
 * Without a physics scene the queries find nothing.
 */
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
		// Relies on the enum running from ignore through overlap to block. A component that blocks
		// the channel, met by a query that only overlaps its type, gives overlap.
		return FMath::Min(ToQuery, FromQuery);
	}

	// Accepts a body whose combined response is at least Minimum: ECR_Block lets only blockers
	// through, ECR_Overlap lets touches and blockers through. It keeps references to both
	// parameter structs, so it must not outlive the query that made it.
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
			// The cast is unchecked: every body in the scene must carry a non-null
			// UPrimitiveComponent as its user data.
			const UPrimitiveComponent& Component = *static_cast<const UPrimitiveComponent*>(UserData);
			return GetQueryResponse(Component, Channel, ResponseParam) >= Minimum && !Params.IsIgnored(Component);
		}

	private:
		ECollisionChannel Channel;
		ECollisionResponse Minimum;
		const FCollisionQueryParams& Params;
		const FCollisionResponseParams& ResponseParam;
	};

	uint64 GetCreationOrder(void* UserData)
	{
		return static_cast<const UPrimitiveComponent*>(UserData)->GetCreationOrder();
	}

	void FillComponent(FHitResult& OutHit, void* UserData)
	{
		UPrimitiveComponent* Component = static_cast<UPrimitiveComponent*>(UserData);
		OutHit.Component = Component;
		OutHit.Actor = Component->GetOwner();
	}

	// Leaves bBlockingHit to the caller, since a multi sweep also reports mere touches this way.
	void FillPenetratingHit(FHitResult& OutHit, const FPhysOverlap& Overlap, const FVector& Start)
	{
		OutHit.bStartPenetrating = true;
		OutHit.Time = 0.f;
		OutHit.Distance = 0.f;
		OutHit.Location = Start;
		OutHit.ImpactPoint = Overlap.Point;
		OutHit.Normal = Overlap.Normal;
		OutHit.ImpactNormal = Overlap.Normal;
		OutHit.PenetrationDepth = Overlap.PenetrationDepth;
		FillComponent(OutHit, Overlap.UserData);
	}

	// Hit.Time is a fraction of the path. From the origin to X = 100, a time of 0.25 gives a
	// distance of 25 and a location at X = 25. As with penetrating hits, the caller sets
	// bBlockingHit.
	void FillSweptHit(FHitResult& OutHit, const FPhysSweepHit& Hit, const FVector& Start, const FVector& End, const FCollisionShape& Shape)
	{
		const FVector Delta = End - Start;
		OutHit.Time = Hit.Time;
		OutHit.Distance = static_cast<float>(Delta.Size() * Hit.Time);
		OutHit.Location = Start + Delta * Hit.Time;
		OutHit.ImpactPoint = Hit.ImpactPoint;
		OutHit.ImpactNormal = Hit.ImpactNormal;
		// A round shape's own normal points from the impact to the nearest point of its core (a sphere's
		// centre, an upright capsule's axis); a box's or a ray's is the face's.
		FVector Core = OutHit.Location;
		if (Shape.IsCapsule())
		{
			// HalfHeight includes the round cap, so a half height of 88 and radius of 34 leave 54
			// of axis each way. With the centre at Z = 100 the axis spans 46 to 154: an impact at
			// Z = 120 gives a level normal, one at Z = 20 is measured from 46. A radius above the
			// half height leaves just the centre, as for a sphere.
			const double HalfAxis = FMath::Max(0.0, static_cast<double>(Shape.HalfHeight - Shape.Radius));
			Core.Z = FMath::Clamp(Hit.ImpactPoint.Z, OutHit.Location.Z - HalfAxis, OutHit.Location.Z + HalfAxis);
		}
		const bool bIsRound = Shape.IsSphere() || Shape.IsCapsule();
		const FVector CoreNormal = (Core - Hit.ImpactPoint).GetSafeNormal();
		// When the impact lies on the core itself there is no direction between them, so the
		// face's normal stands in.
		OutHit.Normal = bIsRound && !CoreNormal.IsNearlyZero() ? CoreNormal : Hit.ImpactNormal;
		FillComponent(OutHit, Hit.UserData);
	}
}

bool UWorld::LineTraceSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel,
	const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
	// The default shape is what marks the query as a line in SweepSingleByChannel, so rotation
	// does not matter.
	return SweepSingleByChannel(OutHit, Start, End, FQuat::Identity, TraceChannel, FCollisionShape(), Params, ResponseParam);
}

// Finds the one blocking hit that matters: the deepest body at the start if there is one,
// otherwise the hit from the cast. Touches are filtered out and do not appear.
bool UWorld::SweepSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot,
	ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params,
	const FCollisionResponseParams& ResponseParam) const
{
	// Reset before any early return, so a miss leaves a fresh result for this path and nothing
	// from an earlier query.
	OutHit = FHitResult(Start, End);
	if (!PhysicsScene)
	{
		return false;
	}
	const FTraceFilter Blockers(TraceChannel, ECR_Block, Params, ResponseParam);
	const bool bIsLine = CollisionShape.IsNearlyZero();
	const FCollisionShape Shape = bIsLine ? FCollisionShape() : CollisionShape;

	// Bullet's casts and rays miss what they start inside, and a sweep of no length casts nothing: what
	// the shape starts inside comes from the same walk of the scene as the cast (a line's from its own test).
	TArray<FPhysOverlap> Overlaps;
	FPhysSweepHit Hit;
	bool bSwept = false;
	if (bIsLine)
	{
		PhysicsScene->OverlapShape(Shape, Start, Rot, Blockers, Overlaps);
		// The ray is cast only if its start point is free, since a hit at the start would win
		// anyway.
		bSwept = Overlaps.Num() == 0 && PhysicsScene->SweepShape(Shape, Rot, Start, End, Blockers, Hit);
	}
	else
	{
		bSwept = PhysicsScene->SweepShape(Shape, Rot, Start, End, Blockers, Hit, &Overlaps);
	}
	// Of equally deep ones, the first made: the scene's order follows its tree.
	const FPhysOverlap* Deepest = nullptr;
	for (const FPhysOverlap& Overlap : Overlaps)
	{
		// Depths 3, 5 and 5 with creation orders 1, 9 and 4 pick the last: 5 beats 3, then order 4
		// beats 9.
		if (!Deepest || Overlap.PenetrationDepth > Deepest->PenetrationDepth ||
			(Overlap.PenetrationDepth == Deepest->PenetrationDepth && GetCreationOrder(Overlap.UserData) < GetCreationOrder(Deepest->UserData)))
		{
			Deepest = &Overlap;
		}
	}
	// Checked before bSwept, because the cast may also have met something further along.
	if (Deepest)
	{
		OutHit.bBlockingHit = true;
		FillPenetratingHit(OutHit, *Deepest, Start);
		if (bIsLine)
		{
			// A ray has no volume to push out: it is met where it starts, facing back along itself.
			OutHit.ImpactPoint = Start;
			// A line of no length has no direction, so both normals are then zero.
			OutHit.Normal = -(End - Start).GetSafeNormal();
			OutHit.ImpactNormal = OutHit.Normal;
		}
		return true;
	}
	if (!bSwept)
	{
		return false;
	}
	OutHit.bBlockingHit = true;
	FillSweptHit(OutHit, Hit, Start, End, Shape);
	return true;
}

// Lists start overlaps first, then swept hits by time up to and including the first blocker. The
// return value says only whether something blocked, so it can be false while OutHits holds
// touches.
bool UWorld::SweepMultiByChannel(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End, const FQuat& Rot,
	ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params,
	const FCollisionResponseParams& ResponseParam) const
{
	OutHits.Reset();
	if (!PhysicsScene)
	{
		return false;
	}
	// A line takes the single query's path and so gives at most one hit, a blocking one.
	if (CollisionShape.IsNearlyZero())
	{
		FHitResult Hit;
		if (!SweepSingleByChannel(Hit, Start, End, Rot, TraceChannel, CollisionShape, Params, ResponseParam))
		{
			return false;
		}
		OutHits.Add(Hit);
		return true;
	}
	// The filter lets touches and blockers through alike, so IsBlocker has to tell them apart
	// again for each result.
	const FTraceFilter Touches(TraceChannel, ECR_Overlap, Params, ResponseParam);
	const auto IsBlocker = [&](void* UserData)
	{ return GetQueryResponse(*static_cast<const UPrimitiveComponent*>(UserData), TraceChannel, ResponseParam) == ECR_Block; };

	// Bullet's casts miss what the shape starts inside: those come from a test at the start, made in the
	// same walk of the scene as the cast.
	TArray<FPhysOverlap> Initial;
	TArray<FPhysSweepHit> Swept;
	PhysicsScene->SweepShapeMulti(CollisionShape, Rot, Start, End, Touches, Swept, &Initial);
	Initial.Sort([](const FPhysOverlap& A, const FPhysOverlap& B) { return GetCreationOrder(A.UserData) < GetCreationOrder(B.UserData); });
	// Hits at one time in the order the components were made, not the scene's tree's.
	Swept.Sort([](const FPhysSweepHit& A, const FPhysSweepHit& B)
		{ return A.Time < B.Time || (A.Time == B.Time && GetCreationOrder(A.UserData) < GetCreationOrder(B.UserData)); });
	bool bBlocked = false;
	for (const FPhysOverlap& Overlap : Initial)
	{
		// The reference is good only until the next Add, which may move the array, so it is taken
		// anew for each hit.
		FHitResult& Hit = OutHits[OutHits.Add(FHitResult(Start, End))];
		FillPenetratingHit(Hit, Overlap, Start);
		Hit.bBlockingHit = IsBlocker(Overlap.UserData);
		bBlocked |= Hit.bBlockingHit;
	}

	for (const FPhysSweepHit& SweptHit : Swept)
	{
		// A component met both at the start and along the way is reported once, as penetrating.
		if (Initial.ContainsByPredicate([&SweptHit](const FPhysOverlap& Overlap) { return Overlap.UserData == SweptHit.UserData; }))
		{
			continue;
		}
		FHitResult& Hit = OutHits[OutHits.Add(FHitResult(Start, End))];
		FillSweptHit(Hit, SweptHit, Start, End, CollisionShape);
		Hit.bBlockingHit = IsBlocker(SweptHit.UserData);
		// Swept is sorted by time, so what follows lies behind the blocker or ties with it. A
		// touch at 0.2, a block at 0.5 and a touch at 0.7 give two hits. A blocker among the start
		// overlaps does not end the list this way.
		if (Hit.bBlockingHit)
		{
			bBlocked = true;
			break;
		}
	}
	return bBlocked;
}

bool UWorld::OverlapBlockingTestByChannel(const FVector& Pos, const FQuat& Rot, ECollisionChannel TraceChannel,
	const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
	// A shape without size overlaps nothing here, unlike in a sweep, where it counts as a line.
	if (!PhysicsScene || CollisionShape.IsNearlyZero())
	{
		return false;
	}
	TArray<FPhysOverlap> Overlaps;
	// The temporary filter lives until the end of this full expression, which covers the whole
	// call.
	PhysicsScene->OverlapShape(CollisionShape, Pos, Rot, FTraceFilter(TraceChannel, ECR_Block, Params, ResponseParam), Overlaps);
	return Overlaps.Num() > 0;
}

// Reports touches and blockers alike, but returns true only if at least one blocks.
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
	// The weak pointers were filled just above from bodies in the scene, so Get is used without a
	// null test.
	OutOverlaps.Sort([](const FOverlapResult& A, const FOverlapResult& B)
		{ return A.Component.Get()->GetCreationOrder() < B.Component.Get()->GetCreationOrder(); });
	return bBlocked;
}
