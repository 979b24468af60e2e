#pragma once

#include "CoreMinimal.h"

namespace ECollisionShape
{
	enum Type : uint8
	{
		Line,
		Box,
		Sphere,
		Capsule
	};
}

// The shape of a query or a body, in world units: a line (no volume), a box of half extents, a sphere,
// or an upright capsule (its half height runs from the centre to a tip).
struct FCollisionShape
{
	ECollisionShape::Type ShapeType = ECollisionShape::Line;
	FVector HalfExtent;
	float Radius = 0.f;
	float HalfHeight = 0.f;

	static FCollisionShape MakeBox(const FVector& BoxHalfExtent);
	static FCollisionShape MakeSphere(float SphereRadius);
	// The half height never falls below the radius.
	static FCollisionShape MakeCapsule(float CapsuleRadius, float CapsuleHalfHeight);

	bool IsLine() const { return ShapeType == ECollisionShape::Line; }
	bool IsBox() const { return ShapeType == ECollisionShape::Box; }
	bool IsSphere() const { return ShapeType == ECollisionShape::Sphere; }
	bool IsCapsule() const { return ShapeType == ECollisionShape::Capsule; }
	// A shape without volume is traced as a line.
	bool IsNearlyZero() const;
	// Half the size of the shape's local box.
	FVector GetExtent() const;

	bool operator==(const FCollisionShape& Other) const;
};
