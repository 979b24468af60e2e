#include "PhysScene.h"
#include "HAL/Platform.h"
#include <optional>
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

	// The sizes Bullet's shapes are built with: no size of zero, a capsule by the half length of its core.
	btVector3 GetBoxHalfExtent(const FCollisionShape& Shape)
	{
		const FVector Extent = Shape.HalfExtent;
		return btVector3(static_cast<btScalar>(FMath::Max<double>(Extent.X, MinimumShapeSize)),
			static_cast<btScalar>(FMath::Max<double>(Extent.Y, MinimumShapeSize)), static_cast<btScalar>(FMath::Max<double>(Extent.Z, MinimumShapeSize)));
	}

	btScalar GetRoundRadius(const FCollisionShape& Shape)
	{
		return FMath::Max(Shape.Radius, MinimumShapeSize);
	}

	btScalar GetCapsuleCoreHalfLength(const FCollisionShape& Shape)
	{
		return FMath::Max(0.f, Shape.HalfHeight - GetRoundRadius(Shape));
	}

	std::unique_ptr<btConvexShape> MakeShape(const FCollisionShape& Shape)
	{
		switch (Shape.ShapeType)
		{
		case ECollisionShape::Box:
			return std::make_unique<btBoxShape>(GetBoxHalfExtent(Shape));
		case ECollisionShape::Sphere:
			return std::make_unique<btSphereShape>(GetRoundRadius(Shape));
		case ECollisionShape::Capsule:
			return std::make_unique<btCapsuleShapeZ>(GetRoundRadius(Shape), 2.f * GetCapsuleCoreHalfLength(Shape));
		default:
			return nullptr;
		}
	}

	// A query's shape, made where the query runs rather than on the heap: queries are the hot path.
	class FQueryShape
	{
	public:
		explicit FQueryShape(const FCollisionShape& Shape)
		{
			switch (Shape.ShapeType)
			{
			case ECollisionShape::Box:
				Shape_ = &Box.emplace(GetBoxHalfExtent(Shape));
				break;
			case ECollisionShape::Sphere:
				Shape_ = &Sphere.emplace(GetRoundRadius(Shape));
				break;
			case ECollisionShape::Capsule:
				Shape_ = &Capsule.emplace(GetRoundRadius(Shape), 2.f * GetCapsuleCoreHalfLength(Shape));
				break;
			default:
				break;
			}
		}

		FQueryShape(const FQueryShape&) = delete;
		FQueryShape& operator=(const FQueryShape&) = delete;

		btConvexShape* Get() const { return Shape_; }

	private:
		std::optional<btBoxShape> Box;
		std::optional<btSphereShape> Sphere;
		std::optional<btCapsuleShapeZ> Capsule;
		btConvexShape* Shape_ = nullptr;
	};

	// The shape's own bounds at a pose, without the margins the broadphase adds to what it stores: what
	// lies apart from them by more than a hair cannot touch the shape.
	void ComputeExactBounds(const FCollisionShape& Shape, const btTransform& Pose, btVector3& OutMin, btVector3& OutMax)
	{
		btVector3 Extent(0.f, 0.f, 0.f);
		switch (Shape.ShapeType)
		{
		case ECollisionShape::Box:
		{
			const btVector3 Half = GetBoxHalfExtent(Shape);
			const btMatrix3x3 Basis = Pose.getBasis().absolute();
			Extent = btVector3(Basis[0].dot(Half), Basis[1].dot(Half), Basis[2].dot(Half));
			break;
		}
		case ECollisionShape::Sphere:
		{
			const btScalar Radius = GetRoundRadius(Shape);
			Extent = btVector3(Radius, Radius, Radius);
			break;
		}
		case ECollisionShape::Capsule:
		{
			const btScalar Radius = GetRoundRadius(Shape);
			Extent = Pose.getBasis().getColumn(2).absolute() * GetCapsuleCoreHalfLength(Shape) + btVector3(Radius, Radius, Radius);
			break;
		}
		default:
			break;
		}
		OutMin = Pose.getOrigin() - Extent;
		OutMax = Pose.getOrigin() + Extent;
	}

	// Room left round exact bounds before they count as apart: far more than Bullet's own tolerances, far
	// less than anything a level measures.
	constexpr btScalar BoundsSkin = 0.1f;

	bool BoundsOverlap(const btVector3& MinA, const btVector3& MaxA, const btVector3& MinB, const btVector3& MaxB)
	{
		return MinA.x() <= MaxB.x() + BoundsSkin && MinB.x() <= MaxA.x() + BoundsSkin && MinA.y() <= MaxB.y() + BoundsSkin &&
			MinB.y() <= MaxA.y() + BoundsSkin && MinA.z() <= MaxB.z() + BoundsSkin && MinB.z() <= MaxA.z() + BoundsSkin;
	}

	const btCollisionObject* GetObject(const btBroadphaseProxy* Proxy)
	{
		return static_cast<const btCollisionObject*>(Proxy->m_clientObject);
	}

	// Bodies that overlap the query object, the deepest contact of each; the caller picks the candidates.
	struct FOverlapCollector : btCollisionWorld::ContactResultCallback
	{
		FOverlapCollector(const btCollisionObject& InQuery, TArray<FPhysOverlap>& InOverlaps)
			: Query(InQuery)
			, Overlaps(InOverlaps)
		{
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

	class FAcceptAll final : public FPhysQueryFilter
	{
	public:
		bool IsBodyAccepted(void*) const override { return true; }
	};

	struct FClosestSweep : btCollisionWorld::ClosestConvexResultCallback
	{
		FClosestSweep(const btVector3& From, const btVector3& To)
			: ClosestConvexResultCallback(From, To)
		{
		}
	};

	// Every accepted body's first contact; the closest fraction stays at 1, so no body is culled by another.
	struct FAllSweepHits : btCollisionWorld::ConvexResultCallback
	{
		FAllSweepHits() = default;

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

	enum class EExactCast : uint8
	{
		Hit,
		Miss,
		// Not a case the exact cast covers: Bullet's cast decides.
		NotExact,
	};

	// A sweep straight up or down of a sphere or an upright capsule against an upright box (turned about
	// Z alone), the way a character tests for its floor: while the shape's lowest point (highest, going up)
	// lies over the box's top face (bottom) and clear of it, that face is met first, at that point, and
	// the time follows without iterating. Anything else is left to Bullet.
	EExactCast CastUprightOntoUprightBox(const FCollisionShape& Shape, const btTransform& From, const btTransform& To,
		const FCollisionShape& BoxShape, const btTransform& BoxPose, btScalar& OutFraction, btVector3& OutPoint, btVector3& OutNormal)
	{
		constexpr btScalar UprightTolerance = 1e-6f;
		const btVector3 Move = To.getOrigin() - From.getOrigin();
		if (!BoxShape.IsBox() || !(Shape.IsSphere() || Shape.IsCapsule()) || Move.x() != 0.f || Move.y() != 0.f || Move.z() == 0.f)
		{
			return EExactCast::NotExact;
		}
		const btMatrix3x3& BoxBasis = BoxPose.getBasis();
		if (btFabs(BoxBasis[2][2] - 1.f) > UprightTolerance)
		{
			return EExactCast::NotExact;
		}
		btScalar CoreHalfLength = 0.f;
		if (Shape.IsCapsule())
		{
			if (btFabs(btFabs(From.getBasis()[2][2]) - 1.f) > UprightTolerance)
			{
				return EExactCast::NotExact;
			}
			CoreHalfLength = GetCapsuleCoreHalfLength(Shape);
		}
		const btScalar Radius = GetRoundRadius(Shape);
		const btVector3 Half = GetBoxHalfExtent(BoxShape);
		const bool bDown = Move.z() < 0.f;
		// The centre of the round end that leads, and the face it goes toward.
		const btVector3 Lead = From.getOrigin() + btVector3(0.f, 0.f, bDown ? -CoreHalfLength : CoreHalfLength);
		const btVector3 Local = BoxPose.invXform(Lead);
		if (btFabs(Local.x()) > Half.x() || btFabs(Local.y()) > Half.y())
		{
			return EExactCast::NotExact;
		}
		const btScalar FaceZ = BoxPose.getOrigin().z() + (bDown ? Half.z() : -Half.z());
		const btScalar Gap = bDown ? (Lead.z() - Radius) - FaceZ : FaceZ - (Lead.z() + Radius);
		// Touching or inside at the start is Bullet's to judge.
		if (Gap <= BoundsSkin)
		{
			return EExactCast::NotExact;
		}
		const btScalar Travel = btFabs(Move.z());
		if (Gap > Travel)
		{
			return EExactCast::Miss;
		}
		OutFraction = Gap / Travel;
		OutPoint = btVector3(Lead.x(), Lead.y(), FaceZ);
		OutNormal = btVector3(0.f, 0.f, bDown ? 1.f : -1.f);
		return EExactCast::Hit;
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
		// Where the shape itself lies, kept with every move: the test that spares the exact ones.
		btVector3 BoundsMin;
		btVector3 BoundsMax;
	};

	FImpl()
		: Dispatcher(&Configuration)
		// No pair cache: overlaps are asked for by AABB query when something changes, so the scene keeps
		// no record of pairs that once were near.
		, Broadphase(&NullPairCache)
		, World(&Dispatcher, &Broadphase, &Configuration)
	{
		// With no pair cache, the pairs a moved body's new bounds would meet have nowhere to go: not looked for.
		Broadphase.m_deferedcollide = true;
		// Leaves reach a little ahead of a moving body, so that a walk reinserts its leaf every few steps
		// rather than every one.
		Broadphase.m_prediction = 0.25f;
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

	static void UpdateBounds(FBody& Body)
	{
		ComputeExactBounds(Body.Desc, Body.Object->getWorldTransform(), Body.BoundsMin, Body.BoundsMax);
	}

	// Calls Visit with each body whose own bounds come within a hair of the box, in the order Bullet's
	// own tree walks visit them (so that ties between bodies go as Bullet's queries have them).
	static bool NodeOverlaps(const btDbvtNode& Node, const btVector3& QueryMin, const btVector3& QueryMax)
	{
		const btVector3& NodeMin = Node.volume.Mins();
		const btVector3& NodeMax = Node.volume.Maxs();
		return NodeMin.x() <= QueryMax.x() && NodeMax.x() >= QueryMin.x() && NodeMin.y() <= QueryMax.y() && NodeMax.y() >= QueryMin.y() &&
			NodeMin.z() <= QueryMax.z() && NodeMax.z() >= QueryMin.z();
	}

	// Calls Visit with each body whose own bounds come within a hair of the box, in the order Bullet's
	// own tree walks visit them (depth first, second child first), so that ties between bodies go as
	// Bullet's queries have them.
	template <class FVisit>
	void VisitBodiesNear(const btVector3& Min, const btVector3& Max, FVisit&& Visit)
	{
		const btVector3 Skin(BoundsSkin, BoundsSkin, BoundsSkin);
		const btVector3 QueryMin = Min - Skin;
		const btVector3 QueryMax = Max + Skin;
		for (const btDbvt& Tree : Broadphase.m_sets)
		{
			if (Tree.m_root && NodeOverlaps(*Tree.m_root, QueryMin, QueryMax))
			{
				VisitSubtree(*Tree.m_root, Min, Max, QueryMin, QueryMax, Visit);
			}
		}
	}

	// The walk of a subtree whose root overlaps the query: a stack on the machine stack, children tested
	// before they go on it; a tree deeper than the stack (which the balancing prevents) continues in a
	// walk of its own.
	template <class FVisit>
	void VisitSubtree(const btDbvtNode& Root, const btVector3& Min, const btVector3& Max, const btVector3& QueryMin, const btVector3& QueryMax,
		FVisit& Visit)
	{
		constexpr int32 Capacity = 64;
		const btDbvtNode* Stack[Capacity];
		int32 Num = 0;
		Stack[Num++] = &Root;
		while (Num > 0)
		{
			const btDbvtNode* Node = Stack[--Num];
			if (Node->isinternal())
			{
				for (const btDbvtNode* Child : Node->childs)
				{
					if (!NodeOverlaps(*Child, QueryMin, QueryMax))
					{
						continue;
					}
					if (Num < Capacity)
					{
						Stack[Num++] = Child;
					}
					else
					{
						VisitSubtree(*Child, Min, Max, QueryMin, QueryMax, Visit);
					}
				}
				continue;
			}
			const btBroadphaseProxy* Proxy = static_cast<const btBroadphaseProxy*>(Node->data);
			FBody& Body = Bodies[static_cast<const btCollisionObject*>(Proxy->m_clientObject)->getUserIndex()];
			if (BoundsOverlap(Body.BoundsMin, Body.BoundsMax, Min, Max))
			{
				Visit(Body);
			}
		}
	}

	// Every accepted body near the query object that it overlaps, into the collector.
	void CollectOverlaps(btCollisionObject& Query, const FCollisionShape& Shape, const FPhysQueryFilter& Filter, FOverlapCollector& Collector)
	{
		btVector3 Min;
		btVector3 Max;
		ComputeExactBounds(Shape, Query.getWorldTransform(), Min, Max);
		VisitBodiesNear(Min, Max,
			[&](FBody& Body)
			{
				if (Body.Object.get() != &Query && Filter.IsBodyAccepted(Body.Object->getUserPointer()))
				{
					World.contactPairTest(&Query, Body.Object.get(), Collector);
				}
			});
	}

	// Every accepted body near the way of a swept shape, each cast against in turn into the callback.
	// With StartOverlaps, also what the shape overlaps where it starts (which casts miss), in the same walk.
	void CastAgainstBodies(const FCollisionShape& Shape, btConvexShape& QueryShape, const btTransform& From, const btTransform& To,
		const FPhysQueryFilter& Filter, btCollisionWorld::ConvexResultCallback& Callback, TArray<FPhysOverlap>* StartOverlaps)
	{
		btVector3 StartMin;
		btVector3 StartMax;
		btVector3 EndMin;
		btVector3 EndMax;
		ComputeExactBounds(Shape, From, StartMin, StartMax);
		ComputeExactBounds(Shape, To, EndMin, EndMax);
		btVector3 Min = StartMin;
		btVector3 Max = StartMax;
		Min.setMin(EndMin);
		Max.setMax(EndMax);
		btCollisionObject StartQuery;
		StartQuery.setCollisionShape(&QueryShape);
		StartQuery.setWorldTransform(From);
		TArray<FPhysOverlap> NoOverlaps;
		FOverlapCollector StartCollector(StartQuery, StartOverlaps ? *StartOverlaps : NoOverlaps);
		VisitBodiesNear(Min, Max,
			[&](FBody& Body)
			{
				if (!Filter.IsBodyAccepted(Body.Object->getUserPointer()))
				{
					return;
				}
				if (StartOverlaps && BoundsOverlap(Body.BoundsMin, Body.BoundsMax, StartMin, StartMax))
				{
					World.contactPairTest(&StartQuery, Body.Object.get(), StartCollector);
				}
				btScalar Fraction;
				btVector3 Point;
				btVector3 Normal;
				switch (CastUprightOntoUprightBox(Shape, From, To, Body.Desc, Body.Object->getWorldTransform(), Fraction, Point, Normal))
				{
				case EExactCast::Hit:
					if (Fraction < Callback.m_closestHitFraction)
					{
						btCollisionWorld::LocalConvexResult Result(Body.Object.get(), nullptr, Normal, Point, Fraction);
						Callback.addSingleResult(Result, true);
					}
					break;
				case EExactCast::Miss:
					break;
				case EExactCast::NotExact:
					btCollisionWorld::objectQuerySingle(&QueryShape, From, To, Body.Object.get(), Body.Object->getCollisionShape(),
						Body.Object->getWorldTransform(), Callback, 0.f);
					break;
				}
			});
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
	FImpl::UpdateBounds(Body);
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

bool FPhysScene::UpdateBody(int32 BodyId, const FCollisionShape& Shape, const FVector& Location, const FQuat& Rotation)
{
	FImpl::FBody* Body = Impl->Find(BodyId);
	if (!Body)
	{
		return false;
	}
	const btTransform NewPose = MakeTransform(Location, Rotation);
	if (Body->Desc == Shape)
	{
		// A round shape turned about its own axis fills the space it filled: the bounds the broadphase
		// holds still hold it, and nothing it touches changes.
		const btTransform& OldPose = Body->Object->getWorldTransform();
		const bool bSameSpace = OldPose.getOrigin() == NewPose.getOrigin()
			&& (Shape.IsSphere() || (Shape.IsCapsule() && OldPose.getBasis().getColumn(2) == NewPose.getBasis().getColumn(2)));
		if (bSameSpace)
		{
			Body->Object->setWorldTransform(NewPose);
			return false;
		}
	}
	else
	{
		std::unique_ptr<btConvexShape> NewShape = MakeShape(Shape);
		if (!NewShape)
		{
			return false;
		}
		Body->Desc = Shape;
		Body->Object->setCollisionShape(NewShape.get());
		Body->Shape = std::move(NewShape);
	}
	Body->Object->setWorldTransform(NewPose);
	FImpl::UpdateBounds(*Body);
	Impl->World.updateSingleAabb(Body->Object.get());
	Impl->KeepTreeBalanced();
	return true;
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
	FOverlapCollector Collector(*Body->Object, Overlaps);
	Impl->CollectOverlaps(*Body->Object, Body->Desc, Filter, Collector);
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
	const FQueryShape QueryShape(Shape);
	if (!QueryShape.Get())
	{
		return;
	}
	btCollisionObject Query;
	Query.setCollisionShape(QueryShape.Get());
	Query.setWorldTransform(MakeTransform(Location, Rotation));
	FOverlapCollector Collector(Query, OutOverlaps);
	Impl->CollectOverlaps(Query, Shape, Filter, Collector);
}

bool FPhysScene::OverlapBody(int32 BodyId, const FCollisionShape& Shape, const FVector& Location, const FQuat& Rotation) const
{
	const FImpl::FBody* Body = Impl->Find(BodyId);
	if (!Body)
	{
		return false;
	}
	const FAcceptAll AcceptAll;
	TArray<FPhysOverlap> Overlaps;
	if (Shape.IsLine())
	{
		FPointCollector Collector(Location, AcceptAll, Overlaps);
		Collector.process(Body->Object->getBroadphaseHandle());
		return Overlaps.Num() > 0;
	}
	const FQueryShape QueryShape(Shape);
	if (!QueryShape.Get())
	{
		return false;
	}
	btCollisionObject Query;
	Query.setCollisionShape(QueryShape.Get());
	Query.setWorldTransform(MakeTransform(Location, Rotation));
	btVector3 Min;
	btVector3 Max;
	ComputeExactBounds(Shape, Query.getWorldTransform(), Min, Max);
	if (!BoundsOverlap(Body->BoundsMin, Body->BoundsMax, Min, Max))
	{
		return false;
	}
	FOverlapCollector Collector(Query, Overlaps);
	Impl->World.contactPairTest(&Query, Body->Object.get(), Collector);
	return Overlaps.Num() > 0;
}

void FPhysScene::OverlapPoint(const FVector& Location, const FPhysQueryFilter& Filter, TArray<FPhysOverlap>& OutOverlaps) const
{
	const btVector3 Point = ToBullet(Location);
	FPointCollector Collector(Location, Filter, OutOverlaps);
	Impl->Broadphase.aabbTest(Point, Point, Collector);
}

bool FPhysScene::SweepShape(const FCollisionShape& Shape, const FQuat& Rotation, const FVector& Start, const FVector& End,
	const FPhysQueryFilter& Filter, FPhysSweepHit& OutHit, TArray<FPhysOverlap>* OutStartOverlaps) const
{
	const btVector3 From = ToBullet(Start);
	const btVector3 To = ToBullet(End);
	const FQueryShape QueryShape(Shape);
	if (From == To || (OutStartOverlaps && !QueryShape.Get()))
	{
		if (OutStartOverlaps)
		{
			OverlapShape(Shape, Start, Rotation, Filter, *OutStartOverlaps);
		}
		return false;
	}
	const btCollisionObject* HitObject = nullptr;
	btVector3 HitPoint;
	btVector3 HitNormal;
	btScalar HitFraction = 1.f;
	if (QueryShape.Get())
	{
		if (OutStartOverlaps)
		{
			OutStartOverlaps->Reset();
		}
		FClosestSweep Callback(From, To);
		const btQuaternion BulletRotation = ToBullet(Rotation);
		Impl->CastAgainstBodies(Shape, *QueryShape.Get(), btTransform(BulletRotation, From), btTransform(BulletRotation, To), Filter, Callback,
			OutStartOverlaps);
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
	const FPhysQueryFilter& Filter, TArray<FPhysSweepHit>& OutHits, TArray<FPhysOverlap>* OutStartOverlaps) const
{
	OutHits.Reset();
	const btVector3 From = ToBullet(Start);
	const btVector3 To = ToBullet(End);
	const FQueryShape QueryShape(Shape);
	if (From == To || !QueryShape.Get())
	{
		if (OutStartOverlaps)
		{
			OverlapShape(Shape, Start, Rotation, Filter, *OutStartOverlaps);
		}
		return;
	}
	if (OutStartOverlaps)
	{
		OutStartOverlaps->Reset();
	}
	FAllSweepHits Callback;
	const btQuaternion BulletRotation = ToBullet(Rotation);
	Impl->CastAgainstBodies(Shape, *QueryShape.Get(), btTransform(BulletRotation, From), btTransform(BulletRotation, To), Filter, Callback,
		OutStartOverlaps);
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
