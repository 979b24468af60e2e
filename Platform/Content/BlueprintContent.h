#pragma once

#include "CoreMinimal.h"

struct FContentAsset;

// A "Blueprint" file: a class ("<Asset>_C") deriving from a native class ("/Script/Mossgrave.BaseCharacter")
// or another Blueprint ("/Game/..."), with its own interfaces, class defaults by reflected name and event
// implementations as steps.
class FBlueprintContent
{
public:
	static void Load(const FContentAsset& Asset);
};
