#include "Math/BoxSphereBounds.h"

FBoxSphereBounds FBoxSphereBounds::TransformBy(const FTransform& M) const
{
	// Each half axis of the box, moved, reaches out along every world axis by its absolute components.
	const FVector Axes[] = {M.TransformVector(FVector(BoxExtent.X, 0.0, 0.0)), M.TransformVector(FVector(0.0, BoxExtent.Y, 0.0)),
		M.TransformVector(FVector(0.0, 0.0, BoxExtent.Z))};
	FVector NewExtent;
	for (const FVector& Axis : Axes)
	{
		NewExtent += FVector(FMath::Abs(Axis.X), FMath::Abs(Axis.Y), FMath::Abs(Axis.Z));
	}
	const FVector Scale = M.GetScale3D();
	const double MaxScale = FMath::Max3(FMath::Abs(Scale.X), FMath::Abs(Scale.Y), FMath::Abs(Scale.Z));
	return FBoxSphereBounds(M.TransformPosition(Origin), NewExtent, SphereRadius * MaxScale);
}

FString FBoxSphereBounds::ToString() const
{
	return FString::Printf(TEXT("Origin=%s, BoxExtent=(%s), SphereRadius=(%f)"), *Origin.ToString(), *BoxExtent.ToString(), SphereRadius);
}
