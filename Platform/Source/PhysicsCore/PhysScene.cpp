#include "PhysScene.h"
#include "HAL/Platform.h"
#include <vector>

THIRD_PARTY_INCLUDES_START
#include <btBulletCollisionCommon.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
THIRD_PARTY_INCLUDES_END

namespace
{
	// Bullet's shapes reject sizes of zero; this is far below anything a level measures.
	constexpr float MinimumShapeSize = 0.01f;

	btVector3 ToBullet(const FVector& V)
	{
		return btVector3(static_cast<btScalar>(V.X), static_cast<btScalar>(V.Y), static_cast<btScalar>(V.Z));
	}

	btQuaternion ToBullet(const FQuat& Q)
	{
		return btQuaternion(static_cast<btScalar>(Q.X), static_cast<btScalar>(Q.Y), static_cast<btScalar>(Q.Z), static_cast<btScalar>(Q.W));
	}

	FVector FromBullet(const btVector3& V)
	{
		return FVector(V.x(), V.y(), V.z());
	}

	btTransform MakeTransform(const FVector& Location, const FQuat& Rotation)
	{
		return btTransform(ToBullet(Rotation), ToBullet(Location));
	}

	std::unique_ptr<btConvexShape> MakeShape(const FCollisionShape& Shape)
	{
		switch (Shape.ShapeType)
		{
		case ECollisionShape::Box:
		{
			const FVector Extent = Shape.HalfExtent;
			return std::make_unique<btBoxShape>(btVector3(static_cast<btScalar>(FMath::Max<double>(Extent.X, MinimumShapeSize)),
				static_cast<btScalar>(FMath::Max<double>(Extent.Y, MinimumShapeSize)),
				static_cast<btScalar>(FMath::Max<double>(Extent.Z, MinimumShapeSize))));
		}
		case ECollisionShape::Sphere:
			return std::make_unique<btSphereShape>(FMath::Max(Shape.Radius, MinimumShapeSize));
		case ECollisionShape::Capsule:
		{
			const float Radius = FMath::Max(Shape.Radius, MinimumShapeSize);
			const float CylinderHeight = FMath::Max(0.f, 2.f * (Shape.HalfHeight - Radius));
			return std::make_unique<btCapsuleShapeZ>(Radius, CylinderHeight);
		}
		default:
			return nullptr;
		}
	}

	const btCollisionObject* GetObject(const btBroadphaseProxy* Proxy)
	{
		return static_cast<const btCollisionObject*>(Proxy->m_clientObject);
	}

	// Bodies that overlap the query object, the deepest contact of each.
	struct FOverlapCollector : btCollisionWorld::ContactResultCallback
	{
		FOverlapCollector(const btCollisionObject& InQuery, const FPhysQueryFilter& InFilter, TArray<FPhysOverlap>& InOverlaps)
			: Query(InQuery)
			, Filter(InFilter)
			, Overlaps(InOverlaps)
		{
		}

		bool needsCollision(btBroadphaseProxy* Proxy) const override
		{
			const btCollisionObject* Object = GetObject(Proxy);
			return Object != &Query && Filter.IsBodyAccepted(Object->getUserPointer());
		}

		btScalar addSingleResult(btManifoldPoint& Point, const btCollisionObjectWrapper* Wrapper0, int, int,
			const btCollisionObjectWrapper* Wrapper1, int, int) override
		{
			// Contacts within the breaking threshold but apart are near misses, not overlaps.
			if (Point.getDistance() >= 0.f)
			{
				return 0.f;
			}
			const bool bQueryIsFirst = Wrapper0->getCollisionObject() == &Query;
			const btCollisionObject* Other = bQueryIsFirst ? Wrapper1->getCollisionObject() : Wrapper0->getCollisionObject();
			void* UserData = Other->getUserPointer();
			const float Depth = -Point.getDistance();
			FPhysOverlap* Existing = Overlaps.FindByPredicate([UserData](const FPhysOverlap& Overlap) { return Overlap.UserData == UserData; });
			if (!Existing)
			{
				Existing = &Overlaps[Overlaps.AddDefaulted()];
				Existing->UserData = UserData;
			}
			else if (Existing->PenetrationDepth >= Depth)
			{
				return 0.f;
			}
			// The normal on B points at A: out of the other body when the query is A.
			const btVector3 Normal = bQueryIsFirst ? Point.m_normalWorldOnB : -Point.m_normalWorldOnB;
			Existing->Point = FromBullet(bQueryIsFirst ? Point.getPositionWorldOnB() : Point.getPositionWorldOnA());
			Existing->Normal = FromBullet(Normal);
			Existing->PenetrationDepth = Depth;
			return 0.f;
		}

		const btCollisionObject& Query;
		const FPhysQueryFilter& Filter;
		TArray<FPhysOverlap>& Overlaps;
	};

	// The shortest way out of a sphere, or of a capsule around its core segment, for a point at FromCore
	// from the nearest point of the core. At the core itself every way is as short: Fallback is taken.
	bool FindWayOutOfRound(const btVector3& FromCore, btScalar Radius, const btVector3& Fallback, btVector3& OutNormal, btScalar& OutDepth)
	{
		const btScalar Distance = FromCore.length();
		if (Distance >= Radius)
		{
			return false;
		}
		OutNormal = Distance > SIMD_EPSILON ? FromCore / Distance : Fallback;
		OutDepth = Radius - Distance;
		return true;
	}

	// Whether a point, in the shape's own frame, lies inside the shape (not on its surface, which rays
	// report themselves), and the shortest way out: the direction in that frame and the distance.
	bool FindWayOut(const btCollisionShape& Shape, const btVector3& Point, btVector3& OutNormal, btScalar& OutDepth)
	{
		switch (Shape.getShapeType())
		{
		case BOX_SHAPE_PROXYTYPE:
		{
			const btVector3 Extent = static_cast<const btBoxShape&>(Shape).getHalfExtentsWithMargin();
			int NearestAxis = 0;
			OutDepth = BT_LARGE_FLOAT;
			for (int Axis = 0; Axis < 3; ++Axis)
			{
				const btScalar Room = Extent[Axis] - btFabs(Point[Axis]);
				if (Room <= 0.f)
				{
					return false;
				}
				if (Room < OutDepth)
				{
					OutDepth = Room;
					NearestAxis = Axis;
				}
			}
			OutNormal = btVector3(0.f, 0.f, 0.f);
			OutNormal[NearestAxis] = Point[NearestAxis] < 0.f ? -1.f : 1.f;
			return true;
		}
		case SPHERE_SHAPE_PROXYTYPE:
			return FindWayOutOfRound(Point, static_cast<const btSphereShape&>(Shape).getRadius(), btVector3(0.f, 0.f, 1.f), OutNormal, OutDepth);
		case CAPSULE_SHAPE_PROXYTYPE:
		{
			const btCapsuleShapeZ& Capsule = static_cast<const btCapsuleShapeZ&>(Shape);
			const btScalar CoreHalfLength = Capsule.getHalfHeight();
			const btVector3 Core(0.f, 0.f, btMax(-CoreHalfLength, btMin(Point.z(), CoreHalfLength)));
			return FindWayOutOfRound(Point - Core, Capsule.getRadius(), btVector3(1.f, 0.f, 0.f), OutNormal, OutDepth);
		}
		default:
			return false;
		}
	}

	// Of the bodies whose bounds hold a point, those that hold it inside their surfaces.
	struct FPointCollector : btBroadphaseAabbCallback
	{
		FPointCollector(const FVector& InLocation, const FPhysQueryFilter& InFilter, TArray<FPhysOverlap>& InOverlaps)
			: Location(InLocation)
			, Filter(InFilter)
			, Overlaps(InOverlaps)
		{
		}

		bool process(const btBroadphaseProxy* Proxy) override
		{
			const btCollisionObject* Object = GetObject(Proxy);
			if (!Filter.IsBodyAccepted(Object->getUserPointer()))
			{
				return true;
			}
			const btTransform& Transform = Object->getWorldTransform();
			btVector3 LocalNormal;
			btScalar Depth;
			if (FindWayOut(*Object->getCollisionShape(), Transform.invXform(ToBullet(Location)), LocalNormal, Depth))
			{
				FPhysOverlap& Overlap = Overlaps[Overlaps.AddDefaulted()];
				Overlap.UserData = Object->getUserPointer();
				Overlap.Normal = FromBullet(Transform.getBasis() * LocalNormal);
				Overlap.Point = Location + Overlap.Normal * Depth;
				Overlap.PenetrationDepth = Depth;
			}
			return true;
		}

		FVector Location;
		const FPhysQueryFilter& Filter;
		TArray<FPhysOverlap>& Overlaps;
	};

	struct FClosestSweep : btCollisionWorld::ClosestConvexResultCallback
	{
		FClosestSweep(const btVector3& From, const btVector3& To, const FPhysQueryFilter& InFilter)
			: ClosestConvexResultCallback(From, To)
			, Filter(InFilter)
		{
		}

		bool needsCollision(btBroadphaseProxy* Proxy) const override
		{
			return Filter.IsBodyAccepted(GetObject(Proxy)->getUserPointer());
		}

		const FPhysQueryFilter& Filter;
	};

	// Every accepted body's first contact; the closest fraction stays at 1, so no body is culled by another.
	struct FAllSweepHits : btCollisionWorld::ConvexResultCallback
	{
		explicit FAllSweepHits(const FPhysQueryFilter& InFilter)
			: Filter(InFilter)
		{
		}

		bool needsCollision(btBroadphaseProxy* Proxy) const override
		{
			return Filter.IsBodyAccepted(GetObject(Proxy)->getUserPointer());
		}

		btScalar addSingleResult(btCollisionWorld::LocalConvexResult& Result, bool bNormalInWorldSpace) override
		{
			const btCollisionObject* Object = Result.m_hitCollisionObject;
			const btVector3 Normal =
				bNormalInWorldSpace ? Result.m_hitNormalLocal : Object->getWorldTransform().getBasis() * Result.m_hitNormalLocal;
			for (FHit& Existing : Hits)
			{
				if (Existing.Object == Object)
				{
					if (Result.m_hitFraction < Existing.Fraction)
					{
						Existing = FHit{Object, Result.m_hitPointLocal, Normal, Result.m_hitFraction};
					}
					return m_closestHitFraction;
				}
			}
			Hits.push_back(FHit{Object, Result.m_hitPointLocal, Normal, Result.m_hitFraction});
			return m_closestHitFraction;
		}

		struct FHit
		{
			const btCollisionObject* Object;
			btVector3 Point;
			btVector3 Normal;
			btScalar Fraction;
		};

		const FPhysQueryFilter& Filter;
		std::vector<FHit> Hits;
	};

	// At a box's edge or corner the contact normal points between its faces; the surface that was hit is
	// the face there that most opposes the sweep. None when the point lies on no face.
	bool GetOpposingBoxFaceNormal(const btCollisionObject& Object, const btVector3& Point, const FVector& Direction, FVector& OutNormal)
	{
		const btCollisionShape* Shape = Object.getCollisionShape();
		if (Shape->getShapeType() != BOX_SHAPE_PROXYTYPE)
		{
			return false;
		}
		const btBoxShape* Box = static_cast<const btBoxShape*>(Shape);
		const btVector3 HalfExtents = Box->getHalfExtentsWithMargin();
		const btTransform& Transform = Object.getWorldTransform();
		const btVector3 Local = Transform.invXform(Point);
		// The rounding of the box's margin and the cast's own tolerance both keep the point off the exact face.
		const btScalar Tolerance = Box->getMargin() + btScalar(0.01);
		double MostOpposing = 0.0;
		bool bFound = false;
		for (int Axis = 0; Axis < 3; ++Axis)
		{
			if (btFabs(Local[Axis]) < HalfExtents[Axis] - Tolerance)
			{
				continue;
			}
			btVector3 LocalNormal(0, 0, 0);
			LocalNormal[Axis] = Local[Axis] > 0 ? btScalar(1) : btScalar(-1);
			const FVector FaceNormal = FromBullet(Transform.getBasis() * LocalNormal);
			const double Opposition = FaceNormal | Direction;
			if (Opposition < MostOpposing)
			{
				MostOpposing = Opposition;
				OutNormal = FaceNormal;
				bFound = true;
			}
		}
		return bFound;
	}

	// Bullet's casts differ in which body their normal belongs to; the impact normal faces the sweep.
	void FillSweepHit(FPhysSweepHit& OutHit, const btCollisionObject& Object, const btVector3& Point, const btVector3& Normal,
		btScalar Fraction, const FVector& Direction)
	{
		FVector ImpactNormal = FromBullet(Normal).GetSafeNormal();
		if ((ImpactNormal | Direction) > 0.0)
		{
			ImpactNormal = -ImpactNormal;
		}
		GetOpposingBoxFaceNormal(Object, Point, Direction.GetSafeNormal(), ImpactNormal);
		OutHit.UserData = Object.getUserPointer();
		OutHit.Time = Fraction;
		OutHit.ImpactPoint = FromBullet(Point);
		OutHit.ImpactNormal = ImpactNormal;
	}

	struct FClosestRay : btCollisionWorld::ClosestRayResultCallback
	{
		FClosestRay(const btVector3& From, const btVector3& To, const FPhysQueryFilter& InFilter)
			: ClosestRayResultCallback(From, To)
			, Filter(InFilter)
		{
		}

		bool needsCollision(btBroadphaseProxy* Proxy) const override
		{
			return Filter.IsBodyAccepted(GetObject(Proxy)->getUserPointer());
		}

		const FPhysQueryFilter& Filter;
	};
}

struct FPhysScene::FImpl
{
	struct FBody
	{
		std::unique_ptr<btCollisionObject> Object;
		std::unique_ptr<btConvexShape> Shape;
		FCollisionShape Desc;
	};

	FImpl()
		: Dispatcher(&Configuration)
		// No pair cache: overlaps are asked for by AABB query when something changes, so the scene keeps
		// no record of pairs that once were near.
		, Broadphase(&NullPairCache)
		, World(&Dispatcher, &Broadphase, &Configuration)
	{
	}

	~FImpl()
	{
		for (FBody& Body : Bodies)
		{
			if (Body.Object)
			{
				World.removeCollisionObject(Body.Object.get());
			}
		}
	}

	// Without a pair cache nothing steps the broadphase, which is where Bullet keeps its trees in shape:
	// insertions in spatial order alone grow a tree as deep as a list. Each change refines a little, and
	// the tree is rebuilt whenever it has doubled, so a query stays logarithmic at an amortised cost.
	void KeepTreeBalanced()
	{
		btDbvt& Tree = Broadphase.m_sets[0];
		if (Tree.m_leaves >= 64 && Tree.m_leaves >= 2 * LeavesAtLastRebuild)
		{
			Tree.optimizeTopDown(2);
			LeavesAtLastRebuild = Tree.m_leaves;
		}
		else if (Tree.m_leaves < LeavesAtLastRebuild / 2)
		{
			LeavesAtLastRebuild = Tree.m_leaves;
		}
	}

	FBody* Find(int32 BodyId)
	{
		return BodyId >= 0 && BodyId < static_cast<int32>(Bodies.size()) && Bodies[BodyId].Object ? &Bodies[BodyId] : nullptr;
	}

	btDefaultCollisionConfiguration Configuration;
	btCollisionDispatcher Dispatcher;
	btNullPairCache NullPairCache;
	btDbvtBroadphase Broadphase;
	btCollisionWorld World;
	// Ids are reused, so the list grows with the most bodies the scene has held at once.
	std::vector<FBody> Bodies;
	std::vector<int32> FreeBodyIds;
	int LeavesAtLastRebuild = 0;
};

FPhysScene::FPhysScene()
	: Impl(std::make_unique<FImpl>())
{
}

FPhysScene::~FPhysScene() = default;

int32 FPhysScene::AddBody(const FCollisionShape& Shape, const FVector& Location, const FQuat& Rotation, void* UserData)
{
	std::unique_ptr<btConvexShape> BulletShape = MakeShape(Shape);
	if (!BulletShape)
	{
		return INDEX_NONE;
	}
	int32 BodyId;
	if (!Impl->FreeBodyIds.empty())
	{
		BodyId = Impl->FreeBodyIds.back();
		Impl->FreeBodyIds.pop_back();
	}
	else
	{
		BodyId = static_cast<int32>(Impl->Bodies.size());
		Impl->Bodies.emplace_back();
	}
	FImpl::FBody& Body = Impl->Bodies[BodyId];
	Body.Desc = Shape;
	Body.Shape = std::move(BulletShape);
	Body.Object = std::make_unique<btCollisionObject>();
	Body.Object->setCollisionShape(Body.Shape.get());
	Body.Object->setWorldTransform(MakeTransform(Location, Rotation));
	Body.Object->setUserPointer(UserData);
	Body.Object->setUserIndex(BodyId);
	Impl->World.addCollisionObject(Body.Object.get());
	Impl->KeepTreeBalanced();
	++NumBodies;
	return BodyId;
}

void FPhysScene::RemoveBody(int32 BodyId)
{
	FImpl::FBody* Body = Impl->Find(BodyId);
	if (!Body)
	{
		return;
	}
	Impl->World.removeCollisionObject(Body->Object.get());
	Body->Object.reset();
	Body->Shape.reset();
	Impl->FreeBodyIds.push_back(BodyId);
	--NumBodies;
}

void FPhysScene::UpdateBody(int32 BodyId, const FCollisionShape& Shape, const FVector& Location, const FQuat& Rotation)
{
	FImpl::FBody* Body = Impl->Find(BodyId);
	if (!Body)
	{
		return;
	}
	if (!(Body->Desc == Shape))
	{
		std::unique_ptr<btConvexShape> NewShape = MakeShape(Shape);
		if (!NewShape)
		{
			return;
		}
		Body->Desc = Shape;
		Body->Object->setCollisionShape(NewShape.get());
		Body->Shape = std::move(NewShape);
	}
	Body->Object->setWorldTransform(MakeTransform(Location, Rotation));
	Impl->World.updateSingleAabb(Body->Object.get());
	Impl->KeepTreeBalanced();
}

bool FPhysScene::IsValidBody(int32 BodyId) const
{
	return Impl->Find(BodyId) != nullptr;
}

void FPhysScene::GetOverlappingBodies(int32 BodyId, const FPhysQueryFilter& Filter, TArray<void*>& OutUserData) const
{
	OutUserData.Reset();
	FImpl::FBody* Body = Impl->Find(BodyId);
	if (!Body)
	{
		return;
	}
	TArray<FPhysOverlap> Overlaps;
	FOverlapCollector Collector(*Body->Object, Filter, Overlaps);
	Impl->World.contactTest(Body->Object.get(), Collector);
	for (const FPhysOverlap& Overlap : Overlaps)
	{
		OutUserData.Add(Overlap.UserData);
	}
}

void FPhysScene::OverlapShape(const FCollisionShape& Shape, const FVector& Location, const FQuat& Rotation, const FPhysQueryFilter& Filter,
	TArray<FPhysOverlap>& OutOverlaps) const
{
	OutOverlaps.Reset();
	if (Shape.IsLine())
	{
		OverlapPoint(Location, Filter, OutOverlaps);
		return;
	}
	std::unique_ptr<btConvexShape> QueryShape = MakeShape(Shape);
	if (!QueryShape)
	{
		return;
	}
	btCollisionObject Query;
	Query.setCollisionShape(QueryShape.get());
	Query.setWorldTransform(MakeTransform(Location, Rotation));
	FOverlapCollector Collector(Query, Filter, OutOverlaps);
	Impl->World.contactTest(&Query, Collector);
}

void FPhysScene::OverlapPoint(const FVector& Location, const FPhysQueryFilter& Filter, TArray<FPhysOverlap>& OutOverlaps) const
{
	const btVector3 Point = ToBullet(Location);
	FPointCollector Collector(Location, Filter, OutOverlaps);
	Impl->Broadphase.aabbTest(Point, Point, Collector);
}

bool FPhysScene::SweepShape(const FCollisionShape& Shape, const FQuat& Rotation, const FVector& Start, const FVector& End,
	const FPhysQueryFilter& Filter, FPhysSweepHit& OutHit) const
{
	const btVector3 From = ToBullet(Start);
	const btVector3 To = ToBullet(End);
	if (From == To)
	{
		return false;
	}
	const btCollisionObject* HitObject = nullptr;
	btVector3 HitPoint;
	btVector3 HitNormal;
	btScalar HitFraction = 1.f;
	if (std::unique_ptr<btConvexShape> QueryShape = MakeShape(Shape))
	{
		FClosestSweep Callback(From, To, Filter);
		const btQuaternion BulletRotation = ToBullet(Rotation);
		Impl->World.convexSweepTest(QueryShape.get(), btTransform(BulletRotation, From), btTransform(BulletRotation, To), Callback);
		HitObject = Callback.m_hitCollisionObject;
		HitPoint = Callback.m_hitPointWorld;
		HitNormal = Callback.m_hitNormalWorld;
		HitFraction = Callback.m_closestHitFraction;
	}
	else
	{
		FClosestRay Callback(From, To, Filter);
		Impl->World.rayTest(From, To, Callback);
		HitObject = Callback.m_collisionObject;
		HitPoint = Callback.m_hitPointWorld;
		HitNormal = Callback.m_hitNormalWorld;
		HitFraction = Callback.m_closestHitFraction;
	}
	if (!HitObject)
	{
		return false;
	}
	FillSweepHit(OutHit, *HitObject, HitPoint, HitNormal, HitFraction, End - Start);
	return true;
}

void FPhysScene::SweepShapeMulti(const FCollisionShape& Shape, const FQuat& Rotation, const FVector& Start, const FVector& End,
	const FPhysQueryFilter& Filter, TArray<FPhysSweepHit>& OutHits) const
{
	OutHits.Reset();
	const btVector3 From = ToBullet(Start);
	const btVector3 To = ToBullet(End);
	std::unique_ptr<btConvexShape> QueryShape = MakeShape(Shape);
	if (From == To || !QueryShape)
	{
		return;
	}
	FAllSweepHits Callback(Filter);
	const btQuaternion BulletRotation = ToBullet(Rotation);
	Impl->World.convexSweepTest(QueryShape.get(), btTransform(BulletRotation, From), btTransform(BulletRotation, To), Callback);
	for (const FAllSweepHits::FHit& Hit : Callback.Hits)
	{
		FillSweepHit(OutHits[OutHits.AddDefaulted()], *Hit.Object, Hit.Point, Hit.Normal, Hit.Fraction, End - Start);
	}
	OutHits.Sort([](const FPhysSweepHit& A, const FPhysSweepHit& B) { return A.Time < B.Time; });
}

bool FPhysScene::GetBodyBounds(int32 BodyId, FVector& OutMin, FVector& OutMax) const
{
	FImpl::FBody* Body = Impl->Find(BodyId);
	if (!Body || !Body->Object->getBroadphaseHandle())
	{
		return false;
	}
	OutMin = FromBullet(Body->Object->getBroadphaseHandle()->m_aabbMin);
	OutMax = FromBullet(Body->Object->getBroadphaseHandle()->m_aabbMax);
	return true;
}
