#pragma once

#include "CoreTypes.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"

/** Rotation quaternion. A * B applies B first, then A. */
struct FQuat
{
	double X = 0.0;
	double Y = 0.0;
	double Z = 0.0;
	double W = 1.0;

	static const FQuat Identity;

	/** The identity rotation. */
	constexpr FQuat() = default;
	constexpr FQuat(double InX, double InY, double InZ, double InW) : X(InX), Y(InY), Z(InZ), W(InW) {}
	explicit FQuat(const FRotator& R);
	/** Rotation of AngleRad radians about the unit vector Axis. */
	FQuat(const FVector& Axis, double AngleRad);

	constexpr FQuat operator*(const FQuat& Q) const
	{
		return FQuat(
			W * Q.X + X * Q.W + Y * Q.Z - Z * Q.Y,
			W * Q.Y - X * Q.Z + Y * Q.W + Z * Q.X,
			W * Q.Z + X * Q.Y - Y * Q.X + Z * Q.W,
			W * Q.W - X * Q.X - Y * Q.Y - Z * Q.Z);
	}

	/** The inverse of a unit quaternion (its conjugate). */
	constexpr FQuat Inverse() const { return FQuat(-X, -Y, -Z, W); }

	FRotator Rotator() const;
	FVector RotateVector(const FVector& V) const
	{
		// v' = v + 2w(q x v) + q x (2 q x v), for a unit quaternion q = (x, y, z, w).
		const FVector Q(X, Y, Z);
		const FVector T = 2.0 * FVector::CrossProduct(Q, V);
		return V + W * T + FVector::CrossProduct(Q, T);
	}
	FVector UnrotateVector(const FVector& V) const { return Inverse().RotateVector(V); }

	FVector GetForwardVector() const { return RotateVector(FVector::ForwardVector); }
	FVector GetRightVector() const { return RotateVector(FVector::RightVector); }
	FVector GetUpVector() const { return RotateVector(FVector::UpVector); }
};

inline constexpr FQuat FQuat::Identity(0.0, 0.0, 0.0, 1.0);
