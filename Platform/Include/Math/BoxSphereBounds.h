#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "Math/Transform.h"
#include "Math/Vector.h"

/** An axis-aligned box and a sphere about one origin that both hold the same geometry. */
struct FBoxSphereBounds
{
	FVector Origin;
	/** Half the box's size along each axis. */
	FVector BoxExtent;
	double SphereRadius = 0.0;

	constexpr FBoxSphereBounds() = default;
	constexpr FBoxSphereBounds(const FVector& InOrigin, const FVector& InBoxExtent, double InSphereRadius)
		: Origin(InOrigin)
		, BoxExtent(InBoxExtent)
		, SphereRadius(InSphereRadius)
	{
	}

	/** The bounds of the geometry moved by M: the box that holds the turned and scaled box, the sphere scaled by M's largest axis. */
	FBoxSphereBounds TransformBy(const FTransform& M) const;

	constexpr bool operator==(const FBoxSphereBounds& Other) const
	{
		return Origin == Other.Origin && BoxExtent == Other.BoxExtent && SphereRadius == Other.SphereRadius;
	}

	/** "Origin=X=0.000 Y=0.000 Z=0.000, BoxExtent=(X=1.000 Y=1.000 Z=1.000), SphereRadius=(1.732051)", as the engine writes it. */
	FString ToString() const;
};
