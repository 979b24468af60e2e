/*
 * Provides a two-component double vector with component-wise arithmetic, scaling and length.
 * Compound assignments go through the matching binary operators, so a change to one of those
 * carries over.
 */
#pragma once

#include "CoreTypes.h"
#include "Math/UnrealMathUtility.h"

struct FVector2D
{
	double X = 0.0;
	double Y = 0.0;

	static const FVector2D ZeroVector;
	/* Both components are 1, so its length is about 1.414; it is not a normalised direction. */
	static const FVector2D UnitVector;

	constexpr FVector2D() = default;
	constexpr FVector2D(double InX, double InY) : X(InX), Y(InY) {}
	constexpr explicit FVector2D(double InF) : X(InF), Y(InF) {}

	constexpr FVector2D operator+(const FVector2D& V) const { return FVector2D(X + V.X, Y + V.Y); }
	constexpr FVector2D operator-(const FVector2D& V) const { return FVector2D(X - V.X, Y - V.Y); }
	constexpr FVector2D operator*(const FVector2D& V) const { return FVector2D(X * V.X, Y * V.Y); }
	constexpr FVector2D operator/(const FVector2D& V) const { return FVector2D(X / V.X, Y / V.Y); }
	constexpr FVector2D operator*(double Scale) const { return FVector2D(X * Scale, Y * Scale); }
	/* A zero Scale is not checked: nonzero components become infinite and zero ones NaN. */
	constexpr FVector2D operator/(double Scale) const { return FVector2D(X / Scale, Y / Scale); }
	constexpr FVector2D operator-() const { return FVector2D(-X, -Y); }

	constexpr FVector2D& operator+=(const FVector2D& V) { return *this = *this + V; }
	constexpr FVector2D& operator-=(const FVector2D& V) { return *this = *this - V; }
	constexpr FVector2D& operator*=(double Scale) { return *this = *this * Scale; }
	constexpr FVector2D& operator/=(double Scale) { return *this = *this / Scale; }

	/* Exact comparison, so results of rounded arithmetic may differ even when they print alike. */
	constexpr bool operator==(const FVector2D& V) const { return X == V.X && Y == V.Y; }

	double Size() const { return FMath::Sqrt(SizeSquared()); }
	/* Avoids the square root, so compare it with a squared limit: (3, 4) gives 25, against a Size
	   of 5. */
	constexpr double SizeSquared() const { return X * X + Y * Y; }
};

inline constexpr FVector2D FVector2D::ZeroVector(0.0, 0.0);
inline constexpr FVector2D FVector2D::UnitVector(1.0, 1.0);

/* Allows the scalar on the left, which a member operator cannot. */
constexpr FVector2D operator*(double Scale, const FVector2D& V)
{
	return V * Scale;
}
