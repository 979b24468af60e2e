/*
 * Builds box, sphere and capsule descriptions with sizes that are never negative, and answers
 * questions about them by shape type. Each maker sets only its own type's sizes, leaving the
 * others at their defaults.
 */
#include "CollisionShape.h"

FCollisionShape FCollisionShape::MakeBox(const FVector& BoxHalfExtent)
{
	FCollisionShape Shape;
	Shape.ShapeType = ECollisionShape::Box;
	Shape.HalfExtent = FVector(FMath::Abs(BoxHalfExtent.X), FMath::Abs(BoxHalfExtent.Y), FMath::Abs(BoxHalfExtent.Z));
	return Shape;
}

FCollisionShape FCollisionShape::MakeSphere(float SphereRadius)
{
	FCollisionShape Shape;
	Shape.ShapeType = ECollisionShape::Sphere;
	Shape.Radius = FMath::Max(0.f, SphereRadius);
	return Shape;
}

FCollisionShape FCollisionShape::MakeCapsule(float CapsuleRadius, float CapsuleHalfHeight)
{
	FCollisionShape Shape;
	Shape.ShapeType = ECollisionShape::Capsule;
	Shape.Radius = FMath::Max(0.f, CapsuleRadius);
	// The half height includes the round cap, so it cannot be below the radius: radius 50 with
	// half height 30 becomes 50, a sphere in effect.
	Shape.HalfHeight = FMath::Max(CapsuleHalfHeight, Shape.Radius);
	return Shape;
}

bool FCollisionShape::IsNearlyZero() const
{
	switch (ShapeType)
	{
	case ECollisionShape::Box:
		// One flat axis is enough: half extents of (100, 100, 0) count as nearly zero.
		return HalfExtent.X <= UE_KINDA_SMALL_NUMBER || HalfExtent.Y <= UE_KINDA_SMALL_NUMBER || HalfExtent.Z <= UE_KINDA_SMALL_NUMBER;
	case ECollisionShape::Sphere:
	case ECollisionShape::Capsule:
		// A capsule without radius counts as nearly zero however tall it is.
		return Radius <= UE_KINDA_SMALL_NUMBER;
	default:
		return true;
	}
}

FVector FCollisionShape::GetExtent() const
{
	switch (ShapeType)
	{
	case ECollisionShape::Box:
		return HalfExtent;
	case ECollisionShape::Sphere:
		return FVector(Radius, Radius, Radius);
	case ECollisionShape::Capsule:
		return FVector(Radius, Radius, HalfHeight);
	default:
		return FVector::ZeroVector;
	}
}

bool FCollisionShape::operator==(const FCollisionShape& Other) const
{
	// FPhysScene::UpdateBody keeps a body's Bullet shape while this holds.
	return ShapeType == Other.ShapeType && HalfExtent == Other.HalfExtent && Radius == Other.Radius && HalfHeight == Other.HalfHeight;
}
