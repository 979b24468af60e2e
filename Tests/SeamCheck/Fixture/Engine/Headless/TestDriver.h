// A stand-in-only header: what it defines at namespace scope is stand-in-only; what it only declares is not.
#pragma once

#include "GameFramework/Actor.h"

class AActor;
class UWorld;

#define HEADLESS_FRAMES_PER_SECOND 60

class ENGINE_API FTestDriver
{
public:
	void Step(int Frames);
	AActor* SpawnFor(UWorld* World);

	struct FNested
	{
	};
};

struct FDriverConfig final
{
	int Frames = HEADLESS_FRAMES_PER_SECOND;
};

enum class EDriverMode : unsigned char
{
	Fixed,
};

namespace Headless
{
	ENGINE_API void StepAllWorlds(int Frames);
}

template <class T>
T* FindDriver(const char* Name);
