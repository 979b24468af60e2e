#pragma once

#include "CoreTypes.h"
#include "Math/Axis.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"

/** 4x4 matrix in the engine's row-vector convention: rows 0-2 are the X, Y and Z axes. */
struct FMatrix
{
	double M[4][4] = {};

	constexpr FMatrix() = default;

	FVector GetScaledAxis(EAxis::Type Axis) const;
	FVector GetUnitAxis(EAxis::Type Axis) const;

	// The rotation of the axes, which must be orthogonal.
	FRotator Rotator() const;
};
