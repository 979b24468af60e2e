/*
 * Supplies the scalar maths that the vector and rotator types build on: comparison, rounding,
 * trigonometry, angle wrapping, easing toward a target and random numbers. Float and double
 * versions sit side by side so that a calculation keeps its precision, and mixed arguments widen
 * to the common type. FRand, the RandRange family and RandBool all draw from Rand, so adding or
 * removing one draw shifts the results of later ones.
 */
#pragma once

#include <cmath>
#include <type_traits>

#include "CoreTypes.h"
#include "Math/NumericLimits.h"

// This is a float constant; double calculations need UE_DOUBLE_PI to keep their precision.
#define UE_PI (3.1415926535897932f)
#define UE_DOUBLE_PI (3.141592653589793238462643383279502884197169399)
#define UE_SMALL_NUMBER (1.e-8f)
#define UE_KINDA_SMALL_NUMBER (1.e-4f)
#define UE_BIG_NUMBER (3.4e+38f)
#define UE_DELTA (0.00001f)

// Forward declarations suffice for the signatures below. Vector.h and Rotator.h include this
// header, so including them here would form a cycle.
struct FVector;
struct FRotator;

namespace UE::Math::Private
{
	// Demands two different floating-point types, which leaves same-type calls to the plain
	// templates. An integer mixed with a float matches neither form and does not compile.
	template <typename A, typename B>
	concept CMixedFloats = std::is_floating_point_v<A> && std::is_floating_point_v<B> && !std::is_same_v<A, B>;

	// The extra float makes all-integer arguments interpolate in float; one double among them
	// makes the result double.
	template <typename... Types>
	using TInterpResult = std::common_type_t<Types..., float>;
}

struct FMath
{
	template <typename T>
	static constexpr T Clamp(const T X, const T MinValue, const T MaxValue)
	{
		// The lower bound is tested first, so with crossed bounds Clamp(5, 10, 0) gives 10 and
		// Clamp(20, 10, 0) gives 0. A NaN fails both comparisons and comes out as MaxValue.
		return X < MinValue ? MinValue : (X < MaxValue ? X : MaxValue);
	}

	template <typename T>
	static constexpr T Min(const T A, const T B)
	{
		// Comparisons with NaN are false, so a NaN on either side returns B.
		return A <= B ? A : B;
	}

	template <typename T>
	static constexpr T Max(const T A, const T B)
	{
		return A >= B ? A : B;
	}

	// float and double mix freely, as in the engine, so float tuning values combine with double vectors.
	template <typename A, typename B>
		requires UE::Math::Private::CMixedFloats<A, B>
	static constexpr std::common_type_t<A, B> Min(const A X, const B Y)
	{
		using ResultType = std::common_type_t<A, B>;
		return X <= Y ? static_cast<ResultType>(X) : static_cast<ResultType>(Y);
	}

	template <typename A, typename B>
		requires UE::Math::Private::CMixedFloats<A, B>
	static constexpr std::common_type_t<A, B> Max(const A X, const B Y)
	{
		using ResultType = std::common_type_t<A, B>;
		return X >= Y ? static_cast<ResultType>(X) : static_cast<ResultType>(Y);
	}

	template <typename A, typename B, typename C>
		requires(std::is_floating_point_v<A> && std::is_floating_point_v<B> && std::is_floating_point_v<C>
			&& !(std::is_same_v<A, B> && std::is_same_v<B, C>))
	static constexpr std::common_type_t<A, B, C> Clamp(const A X, const B MinValue, const C MaxValue)
	{
		using ResultType = std::common_type_t<A, B, C>;
		// Converting first gives three equal types, which selects the single-type Clamp instead of
		// calling this overload again.
		return Clamp(static_cast<ResultType>(X), static_cast<ResultType>(MinValue), static_cast<ResultType>(MaxValue));
	}

	template <typename T>
	static constexpr T Max3(const T A, const T B, const T C)
	{
		return Max(Max(A, B), C);
	}

	template <typename T>
	static constexpr T Min3(const T A, const T B, const T C)
	{
		return Min(Min(A, B), C);
	}

	template <typename T>
	static constexpr T Abs(const T A)
	{
		// The cast undoes integer promotion for small types. The lowest int32 must not be passed,
		// as its negation does not fit.
		return A < static_cast<T>(0) ? static_cast<T>(-A) : A;
	}

	template <typename T>
	static constexpr T Sign(const T A)
	{
		return A > static_cast<T>(0) ? static_cast<T>(1) : (A < static_cast<T>(0) ? static_cast<T>(-1) : static_cast<T>(0));
	}

	template <typename T>
	static constexpr T Square(const T A)
	{
		// For int32 the product overflows once the magnitude of A exceeds 46340.
		return static_cast<T>(A * A);
	}

	static float Sqrt(float Value) { return std::sqrt(Value); }
	static double Sqrt(double Value) { return std::sqrt(Value); }
	// Zero gives infinity and a negative value gives NaN, so callers must rule these out first.
	static float InvSqrt(float Value) { return 1.0f / std::sqrt(Value); }
	static double InvSqrt(double Value) { return 1.0 / std::sqrt(Value); }
	static float Sin(float Value) { return std::sin(Value); }
	static double Sin(double Value) { return std::sin(Value); }
	static float Cos(float Value) { return std::cos(Value); }
	static double Cos(double Value) { return std::cos(Value); }
	static float Tan(float Value) { return std::tan(Value); }
	static double Tan(double Value) { return std::tan(Value); }
	// Rounding can push a cosine or sine a hair outside [-1, 1]; clamp instead of returning NaN.
	static float Asin(float Value) { return std::asin(Clamp(Value, -1.0f, 1.0f)); }
	static double Asin(double Value) { return std::asin(Clamp(Value, -1.0, 1.0)); }
	static float Acos(float Value) { return std::acos(Clamp(Value, -1.0f, 1.0f)); }
	static double Acos(double Value) { return std::acos(Clamp(Value, -1.0, 1.0)); }
	static float Atan(float Value) { return std::atan(Value); }
	static double Atan(double Value) { return std::atan(Value); }
	// Y comes first. The signs of both arguments select the quadrant, so Atan2(1, -1) is 135
	// degrees in radians, where Atan(1 / -1) would give -45.
	static float Atan2(float Y, float X) { return std::atan2(Y, X); }
	static double Atan2(double Y, double X) { return std::atan2(Y, X); }
	static float Exp(float Value) { return std::exp(Value); }
	static double Exp(double Value) { return std::exp(Value); }
	static float Loge(float Value) { return std::log(Value); }
	static double Loge(double Value) { return std::log(Value); }
	static float Pow(float A, float B) { return std::pow(A, B); }
	static double Pow(double A, double B) { return std::pow(A, B); }

	/** Remainder of X / Y with the sign of X; 0 when Y is too small to divide by. */
	static float Fmod(float X, float Y) { return std::fabs(Y) <= 1.e-8f ? 0.0f : std::fmod(X, Y); }
	// The sign follows X: Fmod(-370, 360) is -10, not 350.
	static double Fmod(double X, double Y) { return std::fabs(Y) <= 1.e-8 ? 0.0 : std::fmod(X, Y); }

	// Truncation goes toward zero, so -2.7 gives -2, while FloorToInt gives -3. In all the ToInt
	// functions the rounded value must fit int32, since the cast is undefined for larger values
	// and NaN.
	static int32 TruncToInt(float F) { return static_cast<int32>(F); }
	static int32 TruncToInt(double F) { return static_cast<int32>(F); }
	static float TruncToFloat(float F) { return std::trunc(F); }
	static double TruncToFloat(double F) { return std::trunc(F); }
	static int32 FloorToInt(float F) { return static_cast<int32>(std::floor(F)); }
	static int32 FloorToInt(double F) { return static_cast<int32>(std::floor(F)); }
	static float FloorToFloat(float F) { return std::floor(F); }
	static double FloorToFloat(double F) { return std::floor(F); }
	static int32 CeilToInt(float F) { return static_cast<int32>(std::ceil(F)); }
	static int32 CeilToInt(double F) { return static_cast<int32>(std::ceil(F)); }
	/** Halves round up: 2.5 gives 3 and -2.5 gives -2. */
	static int32 RoundToInt(float F) { return FloorToInt(F + 0.5f); }
	static int32 RoundToInt(double F) { return FloorToInt(F + 0.5); }

	template <typename T>
	static constexpr auto RadiansToDegrees(const T& RadVal)
	{
		// Only float stays in float; other types, integers included, use the double constants and
		// return double.
		if constexpr (std::is_same_v<T, float>)
		{
			return RadVal * (180.0f / UE_PI);
		}
		else
		{
			return RadVal * (180.0 / UE_DOUBLE_PI);
		}
	}

	template <typename T>
	static constexpr auto DegreesToRadians(const T& DegVal)
	{
		if constexpr (std::is_same_v<T, float>)
		{
			return DegVal * (UE_PI / 180.0f);
		}
		else
		{
			return DegVal * (UE_DOUBLE_PI / 180.0);
		}
	}

	static bool IsNaN(float A) { return std::isnan(A); }
	static bool IsNaN(double A) { return std::isnan(A); }
	// The tolerance is absolute. Neighbouring floats near 1 lie further apart than the default
	// 1e-8, so at that size the default amounts to exact equality.
	static bool IsNearlyEqual(float A, float B, float ErrorTolerance = UE_SMALL_NUMBER) { return Abs(A - B) <= ErrorTolerance; }
	static bool IsNearlyEqual(double A, double B, double ErrorTolerance = UE_SMALL_NUMBER) { return Abs(A - B) <= ErrorTolerance; }
	static bool IsNearlyZero(float Value, float ErrorTolerance = UE_SMALL_NUMBER) { return Abs(Value) <= ErrorTolerance; }
	static bool IsNearlyZero(double Value, double ErrorTolerance = UE_SMALL_NUMBER) { return Abs(Value) <= ErrorTolerance; }

	template <typename T, typename U>
	static constexpr T Lerp(const T& A, const T& B, const U& Alpha)
	{
		// Alpha is not clamped: Lerp(10, 20, 1.5) gives 25. An integer T drops the fraction, so
		// Lerp(0, 5, 0.5) gives 2. Rotators blend axis by axis, so yaw from 350 to 10 passes
		// through 180.
		return static_cast<T>(A + Alpha * (B - A));
	}

	/** Moves Current toward Target by the fraction DeltaTime * InterpSpeed (clamped to 1); speed <= 0 snaps. */
	template <typename T1, typename T2, typename T3, typename T4>
	static auto FInterpTo(T1 Current, T2 Target, T3 DeltaTime, T4 InterpSpeed)
	{
		using RetType = UE::Math::Private::TInterpResult<T1, T2, T3, T4>;
		if (InterpSpeed <= 0)
		{
			return static_cast<RetType>(Target);
		}
		const RetType Dist = static_cast<RetType>(Target) - static_cast<RetType>(Current);
		// Within about 0.0001 of the target the result snaps to it, because a fractional step
		// would otherwise keep leaving a remainder.
		if (Square(Dist) < static_cast<RetType>(UE_SMALL_NUMBER))
		{
			return static_cast<RetType>(Target);
		}
		// From 0 toward 100 with DeltaTime 0.1 and speed 5, Alpha is 0.5 and the result 50; the
		// next call gives 75. The clamp stops a long frame from overshooting.
		const RetType Alpha = Clamp(static_cast<RetType>(DeltaTime) * static_cast<RetType>(InterpSpeed), static_cast<RetType>(0), static_cast<RetType>(1));
		return static_cast<RetType>(Current) + Dist * Alpha;
	}

	/** Moves Current toward Target by at most DeltaTime * InterpSpeed. */
	template <typename T1, typename T2, typename T3, typename T4>
	static auto FInterpConstantTo(T1 Current, T2 Target, T3 DeltaTime, T4 InterpSpeed)
	{
		using RetType = UE::Math::Private::TInterpResult<T1, T2, T3, T4>;
		const RetType Dist = static_cast<RetType>(Target) - static_cast<RetType>(Current);
		if (Square(Dist) < static_cast<RetType>(UE_SMALL_NUMBER))
		{
			return static_cast<RetType>(Target);
		}
		const RetType Step = static_cast<RetType>(InterpSpeed) * static_cast<RetType>(DeltaTime);
		// Step must not be negative, or the bounds cross. With a step of 2, a value at 99 heading
		// for 100 has Dist 1 and lands exactly. A speed of 0 holds still here, whereas FInterpTo
		// snaps.
		return static_cast<RetType>(Current) + Clamp(Dist, -Step, Step);
	}

	CORE_API static FVector VInterpTo(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed);
	CORE_API static FRotator RInterpTo(const FRotator& Current, const FRotator& Target, float DeltaTime, float InterpSpeed);
	/** Turns an angle toward a desired one the shorter way round by at most DeltaRate; both taken into [0, 360). */
	CORE_API static double FixedTurn(double InCurrent, double InDesired, double InDeltaRate);

	/** Wraps an angle in degrees into [-180, 180]. */
	template <typename T>
	static T UnwindDegrees(T A)
	{
		// Removes one turn per pass, so 540 ends at 180 and -540 at -180. A must be finite and
		// moderate in size: infinity never leaves the loop.
		while (A > static_cast<T>(180))
		{
			A -= static_cast<T>(360);
		}
		while (A < static_cast<T>(-180))
		{
			A += static_cast<T>(360);
		}
		return A;
	}

	/** Clamps an angle in degrees to the arc from MinAngleDegrees to MaxAngleDegrees; the result is in (-180, 180]. */
	CORE_API static float ClampAngle(float AngleDegrees, float MinAngleDegrees, float MaxAngleDegrees);
	CORE_API static double ClampAngle(double AngleDegrees, double MinAngleDegrees, double MaxAngleDegrees);

	// One deterministic stream shared by every caller: the Windows C runtime's rand(), values 0..32767.
	CORE_API static void RandInit(int32 Seed);
	// RandHelper scales these 32768 values, so a wider range has integers that never come up.
	// FRand can reach 1, which is why RandHelper caps its result: RandHelper(6) would otherwise
	// yield 6.
	CORE_API static int32 Rand();
	/** Rand() / 32767, so both 0 and 1 can come up. */
	static float FRand() { return static_cast<float>(Rand()) / 32767.0f; }
	/** An integer in [0, A - 1]; 0 when A <= 0. */
	static int32 RandHelper(int32 A) { return A > 0 ? Min(TruncToInt(FRand() * static_cast<float>(A)), A - 1) : 0; }
	/** An integer in [Min, Max], both ends included. */
	static int32 RandRange(int32 InMin, int32 InMax) { return InMin + RandHelper(InMax - InMin + 1); }
	// Argument types pick the overload: RandRange(0, 1) yields whole numbers, RandRange(0.0f,
	// 1.0f) fractions.
	static float RandRange(float InMin, float InMax) { return FRandRange(InMin, InMax); }
	static double RandRange(double InMin, double InMax) { return FRandRange(InMin, InMax); }
	static float FRandRange(float InMin, float InMax) { return InMin + (InMax - InMin) * FRand(); }
	static double FRandRange(double InMin, double InMax) { return InMin + (InMax - InMin) * static_cast<double>(FRand()); }
	static bool RandBool() { return RandRange(0, 1) == 1; }
	// A second stream, apart from Rand's, for the engine's own scatter (staggered sensing), so that it
	// leaves the game's draws as they are. SRand is in [0, 1).
	CORE_API static void SRandInit(int32 Seed);
	CORE_API static float SRand();
};
