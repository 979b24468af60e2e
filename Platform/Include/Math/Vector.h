#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "Math/UnrealMathUtility.h"
#include "Misc/AssertionMacros.h"

struct FRotator;

/** 3D vector in the engine's frame: X forward, Y right, Z up (left-handed). */
struct FVector
{
	double X = 0.0;
	double Y = 0.0;
	double Z = 0.0;

	static const FVector ZeroVector;
	static const FVector OneVector;
	static const FVector UpVector;
	static const FVector ForwardVector;
	static const FVector RightVector;

	constexpr FVector() = default;
	constexpr FVector(double InX, double InY, double InZ) : X(InX), Y(InY), Z(InZ) {}
	constexpr explicit FVector(double InF) : X(InF), Y(InF), Z(InF) {}

	constexpr FVector operator+(const FVector& V) const { return FVector(X + V.X, Y + V.Y, Z + V.Z); }
	constexpr FVector operator-(const FVector& V) const { return FVector(X - V.X, Y - V.Y, Z - V.Z); }
	constexpr FVector operator*(const FVector& V) const { return FVector(X * V.X, Y * V.Y, Z * V.Z); }
	constexpr FVector operator/(const FVector& V) const { return FVector(X / V.X, Y / V.Y, Z / V.Z); }
	constexpr FVector operator*(double Scale) const { return FVector(X * Scale, Y * Scale, Z * Scale); }
	constexpr FVector operator/(double Scale) const
	{
		const double RScale = 1.0 / Scale;
		return FVector(X * RScale, Y * RScale, Z * RScale);
	}
	constexpr FVector operator+(double Bias) const { return FVector(X + Bias, Y + Bias, Z + Bias); }
	constexpr FVector operator-(double Bias) const { return FVector(X - Bias, Y - Bias, Z - Bias); }
	constexpr FVector operator-() const { return FVector(-X, -Y, -Z); }

	constexpr FVector& operator+=(const FVector& V) { return *this = *this + V; }
	constexpr FVector& operator-=(const FVector& V) { return *this = *this - V; }
	constexpr FVector& operator*=(const FVector& V) { return *this = *this * V; }
	constexpr FVector& operator/=(const FVector& V) { return *this = *this / V; }
	constexpr FVector& operator*=(double Scale) { return *this = *this * Scale; }
	constexpr FVector& operator/=(double Scale) { return *this = *this / Scale; }

	/** Dot product. */
	constexpr double operator|(const FVector& V) const { return X * V.X + Y * V.Y + Z * V.Z; }
	/** Cross product. */
	constexpr FVector operator^(const FVector& V) const
	{
		return FVector(Y * V.Z - Z * V.Y, Z * V.X - X * V.Z, X * V.Y - Y * V.X);
	}

	/** Exact comparison; use Equals for a tolerance. */
	constexpr bool operator==(const FVector& V) const { return X == V.X && Y == V.Y && Z == V.Z; }

	double& operator[](int32 Index);
	double operator[](int32 Index) const;

	static constexpr double DotProduct(const FVector& A, const FVector& B) { return A | B; }
	static constexpr FVector CrossProduct(const FVector& A, const FVector& B) { return A ^ B; }
	static double Dist(const FVector& V1, const FVector& V2) { return (V2 - V1).Size(); }
	static constexpr double DistSquared(const FVector& V1, const FVector& V2) { return (V2 - V1).SizeSquared(); }
	static double DistXY(const FVector& V1, const FVector& V2) { return (V2 - V1).Size2D(); }
	static double Dist2D(const FVector& V1, const FVector& V2) { return DistXY(V1, V2); }
	/** V with its part along the plane's unit normal taken away. */
	static constexpr FVector VectorPlaneProject(const FVector& V, const FVector& PlaneNormal) { return V - PlaneNormal * (V | PlaneNormal); }

	double Size() const { return FMath::Sqrt(SizeSquared()); }
	constexpr double SizeSquared() const { return X * X + Y * Y + Z * Z; }
	double Size2D() const { return FMath::Sqrt(SizeSquared2D()); }
	constexpr double SizeSquared2D() const { return X * X + Y * Y; }

	/** Unit vector in this direction; ZeroVector when the squared size is below Tolerance. */
	FVector GetSafeNormal(double Tolerance = UE_SMALL_NUMBER) const;
	/** Unit vector of the XY part with Z = 0; ZeroVector when that part is below Tolerance. */
	FVector GetSafeNormal2D(double Tolerance = UE_SMALL_NUMBER) const;
	/** Normalises in place when the squared size exceeds Tolerance; returns whether it did. */
	bool Normalize(double Tolerance = UE_SMALL_NUMBER);

	bool IsNearlyZero(double Tolerance = UE_KINDA_SMALL_NUMBER) const;
	constexpr bool IsZero() const { return X == 0.0 && Y == 0.0 && Z == 0.0; }
	bool Equals(const FVector& V, double Tolerance = UE_KINDA_SMALL_NUMBER) const;

	FVector GetClampedToMaxSize(double MaxSize) const;

	/** Yaw and pitch that point along this vector; roll is 0. */
	FRotator Rotation() const;

	/** "X=1.000 Y=2.000 Z=3.000" */
	FString ToString() const;
};

inline constexpr FVector FVector::ZeroVector(0.0, 0.0, 0.0);
inline constexpr FVector FVector::OneVector(1.0, 1.0, 1.0);
inline constexpr FVector FVector::UpVector(0.0, 0.0, 1.0);
inline constexpr FVector FVector::ForwardVector(1.0, 0.0, 0.0);
inline constexpr FVector FVector::RightVector(0.0, 1.0, 0.0);

constexpr FVector operator*(double Scale, const FVector& V)
{
	return V * Scale;
}

// FVector::Rotation returns an FRotator, so users of Vector.h get the complete type too.
#include "Math/Rotator.h"
