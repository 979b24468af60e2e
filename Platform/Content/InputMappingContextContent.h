#pragma once

#include "CoreMinimal.h"

struct FContentAsset;

// An "InputMappingContext" file: its "mappings", each an input action ("action", an asset path), one of the
// engine's keys ("key", an EKeys name) and the "modifiers" of the key's value (FInputInstancedObjects).
class FInputMappingContextContent
{
public:
	static void Load(const FContentAsset& Asset);
};
