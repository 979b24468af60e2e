/*
 * Places things in space by scale, rotation and translation, kept as three separate parts rather
 * than as a matrix. Positions go through all three steps, while vectors skip the translation. The
 * rotation is stored as given, so callers must supply a unit quaternion for the rotating methods
 * to preserve length.
 */
#pragma once

#include "CoreTypes.h"
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"

/** Scale, then rotation, then translation. A * B applies A first, then B. */
class FTransform
{
public:
	static const FTransform Identity;

	constexpr FTransform() = default;
	constexpr FTransform(const FQuat& InRotation, const FVector& InTranslation, const FVector& InScale3D = FVector::OneVector)
		: Rotation(InRotation)
		, Translation(InTranslation)
		, Scale3D(InScale3D)
	{
	}
	FTransform(const FRotator& InRotation, const FVector& InTranslation, const FVector& InScale3D = FVector::OneVector);
	constexpr explicit FTransform(const FVector& InTranslation) : Translation(InTranslation) {}

	FVector GetLocation() const { return Translation; }
	void SetLocation(const FVector& Origin) { Translation = Origin; }
	FQuat GetRotation() const { return Rotation; }
	void SetRotation(const FQuat& NewRotation) { Rotation = NewRotation; }
	FRotator Rotator() const { return Rotation.Rotator(); }
	FVector GetScale3D() const { return Scale3D; }
	void SetScale3D(const FVector& NewScale3D) { Scale3D = NewScale3D; }

	// With scale 2, a yaw of 90 degrees and translation (10, 0, 0), the point (1, 0, 0) becomes
	// (2, 0, 0), then (0, 2, 0), then (10, 2, 0).
	FVector TransformPosition(const FVector& V) const { return Rotation.RotateVector(Scale3D * V) + Translation; }
	FVector TransformVector(const FVector& V) const { return Rotation.RotateVector(Scale3D * V); }
	FVector InverseTransformPosition(const FVector& V) const;
	FVector InverseTransformVector(const FVector& V) const;

	// The quaternion product applies its right operand first, hence Other.Rotation on the left.
	// Scales multiply per component, which matches applying both transforms in turn when Other's
	// scale is uniform.
	FTransform operator*(const FTransform& Other) const
	{
		// This transform runs first, so Other's rotation and scale act on our translation.
		return FTransform(Other.Rotation * Rotation, Other.Rotation.RotateVector(Other.Scale3D * Translation) + Other.Translation,
			Scale3D * Other.Scale3D);
	}

	/** This transform expressed in Other's space: this * Other.Inverse(). */
	FTransform GetRelativeTransform(const FTransform& Other) const;
	FTransform Inverse() const;

private:
	FQuat Rotation = FQuat::Identity;
	FVector Translation = FVector::ZeroVector;
	FVector Scale3D = FVector::OneVector;
};

inline constexpr FTransform FTransform::Identity{};
