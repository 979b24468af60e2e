#pragma once

#include "CoreMinimal.h"

class UObject;
class UWorld;

// What a world's game viewport shows, for the tests: its content back to front.
class ENGINE_API FGameViewportContent
{
public:
	// Empty for a world without a game viewport.
	static TArray<UObject*> Get(const UWorld& World);
};
