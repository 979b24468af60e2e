/*
 * Brings a new game world into play on construction, steps it by a fixed frame time and destroys
 * it with the object.
 */
#include "BenchmarkWorld.h"

FBenchmarkWorld::FBenchmarkWorld()
	: FBenchmarkWorld(nullptr)
{
}

FBenchmarkWorld::FBenchmarkWorld(const TFunction<void(UWorld&)>& PlaceLevel)
	: World(UWorld::CreateWorld(EWorldType::Game, false))
{
	const bool bHasGameMode = World->SetGameMode();
	check(bHasGameMode);
	// The default constructor passes a null function, which leaves the level empty.
	if (PlaceLevel)
	{
		World->bStartup = true;
		PlaceLevel(*World);
		World->bStartup = false;
	}
	World->BeginPlay();
	check(World->HasBegunPlay());
}

FBenchmarkWorld::~FBenchmarkWorld()
{
	World->DestroyWorld(false);
}

void FBenchmarkWorld::Tick(int32 Frames)
{
	for (int32 Frame = 0; Frame < Frames; ++Frame)
	{
		World->Tick(LEVELTICK_All, FrameSeconds);
	}
}
