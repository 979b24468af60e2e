#include "BenchmarkWorld.h"

FBenchmarkWorld::FBenchmarkWorld()
	: World(UWorld::CreateWorld(EWorldType::Game, false))
{
	const bool bHasGameMode = World->SetGameMode();
	check(bHasGameMode);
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
