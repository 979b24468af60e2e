#pragma once

#include "CoreMinimal.h"
#include "CollisionShape.h"
#include <memory>

// Which bodies a query considers: asked for each broadphase candidate before its narrow-phase test, so
// that what a query cannot hit costs no exact test.
class FPhysQueryFilter
{
public:
	virtual ~FPhysQueryFilter() = default;
	virtual bool IsBodyAccepted(void* UserData) const = 0;
};

// A body the query shape touches where it stands.
struct FPhysOverlap
{
	void* UserData = nullptr;
	// On the body's surface, and the direction that pushes the query shape out of it.
	FVector Point;
	FVector Normal;
	float PenetrationDepth = 0.f;
};

// The first body a swept shape or a ray meets.
struct FPhysSweepHit
{
	void* UserData = nullptr;
	// 0 at the start, 1 at the end.
	float Time = 1.f;
	FVector ImpactPoint;
	// Facing back along the sweep, out of the body that was hit.
	FVector ImpactNormal;
};

// A world's collision scene: shapes in a dynamic AABB tree (Bullet's btDbvtBroadphase inside a
// btCollisionWorld, no dynamics) that answer overlap, sweep and ray queries. Bodies carry an opaque
// pointer back to what owns them; the scene knows nothing of components.
class FPhysScene
{
public:
	FPhysScene();
	~FPhysScene();

	FPhysScene(const FPhysScene&) = delete;
	FPhysScene& operator=(const FPhysScene&) = delete;

	// A body of the shape (world units, unscaled) at the location and rotation; returns its id.
	int32 AddBody(const FCollisionShape& Shape, const FVector& Location, const FQuat& Rotation, void* UserData);
	void RemoveBody(int32 BodyId);
	// Moves the body, rebuilding its shape if it differs, and refreshes its bounds in the broadphase.
	// Returns whether the body fills other space than before (a round shape turned about its axis does not).
	bool UpdateBody(int32 BodyId, const FCollisionShape& Shape, const FVector& Location, const FQuat& Rotation);
	bool IsValidBody(int32 BodyId) const;
	int32 GetNumBodies() const { return NumBodies; }

	// The bodies the body's shape overlaps (not just touches), from the broadphase's candidates.
	void GetOverlappingBodies(int32 BodyId, const FPhysQueryFilter& Filter, TArray<void*>& OutUserData) const;
	// Whether a shape at a pose overlaps the one body, as OverlapShape would find it.
	bool OverlapBody(int32 BodyId, const FCollisionShape& Shape, const FVector& Location, const FQuat& Rotation) const;
	// The bodies a shape at a pose overlaps; a line stands for its point, overlapping what it lies inside.
	void OverlapShape(const FCollisionShape& Shape, const FVector& Location, const FQuat& Rotation, const FPhysQueryFilter& Filter,
		TArray<FPhysOverlap>& OutOverlaps) const;
	// The first body the shape meets moving from Start to End at a fixed rotation (a ray for a line);
	// what the shape overlaps at Start is not met here, but OutStartOverlaps, when given, gets it as
	// OverlapShape would (not for a line), found in the same walk of the tree.
	bool SweepShape(const FCollisionShape& Shape, const FQuat& Rotation, const FVector& Start, const FVector& End,
		const FPhysQueryFilter& Filter, FPhysSweepHit& OutHit, TArray<FPhysOverlap>* OutStartOverlaps = nullptr) const;
	// Every body the shape meets on the way, each once at its first contact, by time; the same blind spot
	// at Start, and the same OutStartOverlaps. A line meets nothing here: it is a ray, and rays stop at the first body.
	void SweepShapeMulti(const FCollisionShape& Shape, const FQuat& Rotation, const FVector& Start, const FVector& End,
		const FPhysQueryFilter& Filter, TArray<FPhysSweepHit>& OutHits, TArray<FPhysOverlap>* OutStartOverlaps = nullptr) const;

	// The axis-aligned bounds the broadphase holds for the body, for checks that it keeps up.
	bool GetBodyBounds(int32 BodyId, FVector& OutMin, FVector& OutMax) const;

private:
	// The bodies that hold the point inside their surfaces, each with the shortest way out of it.
	void OverlapPoint(const FVector& Location, const FPhysQueryFilter& Filter, TArray<FPhysOverlap>& OutOverlaps) const;

	struct FImpl;
	std::unique_ptr<FImpl> Impl;
	int32 NumBodies = 0;
};
