#pragma once

#include "CoreMinimal.h"

struct FContentAsset;

// A "Level" file: its placed actors (class, name, transform, instance properties, references to other placed
// actors by name), world settings (the game mode), the player start and the input script of the headless
// play. It becomes a UContentLevel, checked in full so that spawning it cannot fail on its content.
class FLevelContent
{
public:
	static void Load(const FContentAsset& Asset);
};
