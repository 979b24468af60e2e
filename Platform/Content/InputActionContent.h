#pragma once

#include "CoreMinimal.h"

struct FContentAsset;

// An "InputAction" file: its "valueType" (Boolean, the default, Axis1D, Axis2D or Axis3D), "consumeInput"
// (true by default), "accumulation" of its mappings' values (TakeHighestAbsoluteValue, the default, or
// Cumulative), and its "triggers" and "modifiers" (FInputInstancedObjects).
class FInputActionContent
{
public:
	static void Load(const FContentAsset& Asset);
};
