#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

struct FQuat;

/** Orientation in degrees: Pitch about Y (positive nose up), Yaw about Z (positive from +X toward +Y), Roll about X. */
struct FRotator
{
	double Pitch = 0.0;
	double Yaw = 0.0;
	double Roll = 0.0;

	static const FRotator ZeroRotator;

	constexpr FRotator() = default;
	constexpr FRotator(double InPitch, double InYaw, double InRoll) : Pitch(InPitch), Yaw(InYaw), Roll(InRoll) {}
	constexpr explicit FRotator(double InF) : Pitch(InF), Yaw(InF), Roll(InF) {}

	constexpr FRotator operator+(const FRotator& R) const { return FRotator(Pitch + R.Pitch, Yaw + R.Yaw, Roll + R.Roll); }
	constexpr FRotator operator-(const FRotator& R) const { return FRotator(Pitch - R.Pitch, Yaw - R.Yaw, Roll - R.Roll); }
	constexpr FRotator operator*(double Scale) const { return FRotator(Pitch * Scale, Yaw * Scale, Roll * Scale); }
	constexpr FRotator& operator+=(const FRotator& R) { return *this = *this + R; }
	constexpr FRotator& operator-=(const FRotator& R) { return *this = *this - R; }
	constexpr FRotator& operator*=(double Scale) { return *this = *this * Scale; }

	/** Exact comparison; use Equals for a tolerance that also ignores whole turns. */
	constexpr bool operator==(const FRotator& R) const { return Pitch == R.Pitch && Yaw == R.Yaw && Roll == R.Roll; }

	/** Compares axis by axis after wrapping the differences into [-180, 180]. */
	bool Equals(const FRotator& R, double Tolerance = UE_KINDA_SMALL_NUMBER) const;
	bool IsNearlyZero(double Tolerance = UE_KINDA_SMALL_NUMBER) const;

	/** Unit vector pointing in this direction (roll has no effect). */
	FVector Vector() const;
	FVector RotateVector(const FVector& V) const;
	FVector UnrotateVector(const FVector& V) const;
	FQuat Quaternion() const;

	/** Each axis wrapped into (-180, 180]. */
	FRotator GetNormalized() const;
	void Normalize();

	/** "P=0.000000 Y=90.000000 R=0.000000" */
	FString ToString() const;

	/** Wraps an angle into [0, 360). */
	static double ClampAxis(double Angle);
	/** Wraps an angle into (-180, 180]. */
	static double NormalizeAxis(double Angle);
};

inline constexpr FRotator FRotator::ZeroRotator(0.0, 0.0, 0.0);

constexpr FRotator operator*(double Scale, const FRotator& R)
{
	return R * Scale;
}

// FRotator::Quaternion returns an FQuat, so users of Rotator.h get the complete type too.
#include "Math/Quat.h"
