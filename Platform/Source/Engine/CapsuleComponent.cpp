/*
 * Keeps a capsule's unscaled radius and half-height and derives scaled sizes and the collision
 * shape from them. The setters all end in SetCapsuleSize, which holds 0 <= radius <= half-height;
 * the half-height includes the caps, so equal values make a sphere.
 */
#include "Components/CapsuleComponent.h"

UCapsuleComponent::UCapsuleComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UCapsuleComponent::InitCapsuleSize(float InRadius, float InHalfHeight)
{
	SetCapsuleSize(InRadius, InHalfHeight, false);
}

void UCapsuleComponent::SetCapsuleSize(float InRadius, float InHalfHeight, bool bUpdateOverlaps)
{
	// The radius is settled first because the half-height is clamped against it: a request for
	// (50, 30) gives (50, 50).
	CapsuleRadius = FMath::Max(0.f, InRadius);
	CapsuleHalfHeight = FMath::Max(InHalfHeight, CapsuleRadius);
	UpdateBodySetup(bUpdateOverlaps);
}

void UCapsuleComponent::SetCapsuleRadius(float Radius, bool bUpdateOverlaps)
{
	// A large radius raises the half-height for good: (34, 88) with radius 100 becomes (100, 100),
	// and going back to 34 gives (34, 100).
	SetCapsuleSize(Radius, CapsuleHalfHeight, bUpdateOverlaps);
}

void UCapsuleComponent::SetCapsuleHalfHeight(float HalfHeight, bool bUpdateOverlaps)
{
	SetCapsuleSize(CapsuleRadius, HalfHeight, bUpdateOverlaps);
}

FCollisionShape UCapsuleComponent::GetCollisionShape(float Inflation) const
{
	return FCollisionShape::MakeCapsule(GetScaledCapsuleRadius() + Inflation, GetScaledCapsuleHalfHeight() + Inflation);
}

float UCapsuleComponent::GetScaledCapsuleRadius() const
{
	return CapsuleRadius * GetShapeScale();
}

float UCapsuleComponent::GetScaledCapsuleHalfHeight() const
{
	return CapsuleHalfHeight * GetShapeScale();
}

void UCapsuleComponent::GetScaledCapsuleSize(float& OutRadius, float& OutHalfHeight) const
{
	OutRadius = GetScaledCapsuleRadius();
	OutHalfHeight = GetScaledCapsuleHalfHeight();
}

void UCapsuleComponent::GetUnscaledCapsuleSize(float& OutRadius, float& OutHalfHeight) const
{
	OutRadius = CapsuleRadius;
	OutHalfHeight = CapsuleHalfHeight;
}
