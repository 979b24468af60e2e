#pragma once

#include "Math/Matrix.h"
#include "Math/Rotator.h"

/** Pure rotation matrix of a rotator. */
struct FRotationMatrix : public FMatrix
{
	explicit FRotationMatrix(const FRotator& Rot);

	// A rotation whose forward axis is XAxis, kept upright: the up axis stays in the vertical plane through it.
	static FMatrix MakeFromX(const FVector& XAxis);
};
