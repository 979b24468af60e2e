/*
 * Builds transforms and undoes them. Inverse operations subtract translation, undo rotation and
 * then divide by scale, using a reciprocal that is 0 for near-zero components, so a flattened axis
 * yields 0 and not infinity.
 */
#include "Math/Transform.h"

namespace
{
	/** Component-wise 1 / Scale, with 0 for components too small to invert. */
	FVector GetSafeScaleReciprocal(const FVector& Scale, double Tolerance = UE_SMALL_NUMBER)
	{
		const auto SafeReciprocal = [Tolerance](double Value) { return FMath::Abs(Value) <= Tolerance ? 0.0 : 1.0 / Value; };
		return FVector(SafeReciprocal(Scale.X), SafeReciprocal(Scale.Y), SafeReciprocal(Scale.Z));
	}
}

FTransform::FTransform(const FRotator& InRotation, const FVector& InTranslation, const FVector& InScale3D)
	: Rotation(InRotation.Quaternion())
	, Translation(InTranslation)
	, Scale3D(InScale3D)
{
}

FVector FTransform::InverseTransformPosition(const FVector& V) const
{
	return Rotation.UnrotateVector(V - Translation) * GetSafeScaleReciprocal(Scale3D);
}

FVector FTransform::InverseTransformVector(const FVector& V) const
{
	return Rotation.UnrotateVector(V) * GetSafeScaleReciprocal(Scale3D);
}

// Expresses this transform in Other's space; in the quaternion product the right-hand rotation
// applies first, so Other's is undone last.
FTransform FTransform::GetRelativeTransform(const FTransform& Other) const
{
	const FVector SafeRecipScale3D = GetSafeScaleReciprocal(Other.Scale3D);
	const FQuat InverseRotation = Other.Rotation.Inverse();
	return FTransform(InverseRotation * Rotation, InverseRotation.RotateVector(Translation - Other.Translation) * SafeRecipScale3D,
		Scale3D * SafeRecipScale3D);
}

FTransform FTransform::Inverse() const
{
	const FQuat InverseRotation = Rotation.Inverse();
	const FVector InverseScale3D = GetSafeScaleReciprocal(Scale3D);
	// The offset is scaled before rotating because the resulting transform scales its input first.
	// With translation 10, scale 2 and no rotation, the offset is -5, and 10 * 0.5 - 5 returns to
	// 0.
	return FTransform(InverseRotation, InverseRotation.RotateVector(InverseScale3D * -Translation), InverseScale3D);
}
