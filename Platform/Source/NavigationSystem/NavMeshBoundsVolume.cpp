/*
 * Describes a box, BrushExtent to each side of the actor's origin, that turns and scales with the
 * actor. EncompassesPoint tests the box itself, while GetWorldBounds gives the axis-aligned box
 * around it, which may hold points outside the volume.
 */
#include "NavMesh/NavMeshBoundsVolume.h"
#include "Components/SceneComponent.h"
#include <limits>

ANavMeshBoundsVolume::ANavMeshBoundsVolume(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("RootComponent"));
}

bool ANavMeshBoundsVolume::EncompassesPoint(const FVector& Point) const
{
	// In the actor's own space the box is axis-aligned, so three comparisons do; points on a face
	// count as inside.
	const FVector Local = GetActorTransform().InverseTransformPosition(Point);
	return FMath::Abs(Local.X) <= BrushExtent.X && FMath::Abs(Local.Y) <= BrushExtent.Y && FMath::Abs(Local.Z) <= BrushExtent.Z;
}

void ANavMeshBoundsVolume::GetWorldBounds(FVector& OutMin, FVector& OutMax) const
{
	const FTransform Transform = GetActorTransform();
	OutMin = FVector(std::numeric_limits<double>::max());
	OutMax = FVector(std::numeric_limits<double>::lowest());
	for (int32 Index = 0; Index < 8; ++Index)
	{
		// Bits 0, 1 and 2 of Index pick the sign on X, Y and Z: 5 is (+X, -Y, +Z). A rotated box
		// can have its extremes at different corners, so all eight are tried.
		const FVector Corner = Transform.TransformPosition(FVector(Index & 1 ? BrushExtent.X : -BrushExtent.X,
			Index & 2 ? BrushExtent.Y : -BrushExtent.Y, Index & 4 ? BrushExtent.Z : -BrushExtent.Z));
		OutMin = FVector(FMath::Min(OutMin.X, Corner.X), FMath::Min(OutMin.Y, Corner.Y), FMath::Min(OutMin.Z, Corner.Z));
		OutMax = FVector(FMath::Max(OutMax.X, Corner.X), FMath::Max(OutMax.Y, Corner.Y), FMath::Max(OutMax.Z, Corner.Z));
	}
}
