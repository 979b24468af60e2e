#pragma once

#include "CoreMinimal.h"

// Where a camera looks from, where to, and how wide.
struct FMinimalViewInfo
{
	FVector Location;
	FRotator Rotation;
	// Horizontal, in degrees.
	float FOV = 90.f;
};
