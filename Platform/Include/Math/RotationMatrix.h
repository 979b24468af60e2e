#pragma once

#include "Math/Matrix.h"
#include "Math/Rotator.h"

/** Pure rotation matrix of a rotator. */
struct FRotationMatrix : public FMatrix
{
	explicit FRotationMatrix(const FRotator& Rot);
};
