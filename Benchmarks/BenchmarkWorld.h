#pragma once

#include "CoreMinimal.h"
#include "Engine/World.h"
#include "Templates/Function.h"

// The one place that knows how a benchmark gets a world in play, so that it can follow the engine's
// play start if that moves: a fresh game world with the default game mode that has begun play, torn
// down and collected on destruction.
class FBenchmarkWorld
{
public:
	static constexpr float FrameSeconds = 1.f / 60.f;

	FBenchmarkWorld();
	// The same with a level placed before play begins, as a loaded level's actors are: the navigation is
	// built from it and its pawns get their AI controllers.
	explicit FBenchmarkWorld(const TFunction<void(UWorld&)>& PlaceLevel);
	~FBenchmarkWorld();

	FBenchmarkWorld(const FBenchmarkWorld&) = delete;
	FBenchmarkWorld& operator=(const FBenchmarkWorld&) = delete;

	UWorld* Get() const { return World; }
	UWorld* operator->() const { return World; }

	// Frames of FrameSeconds each.
	void Tick(int32 Frames = 1);

private:
	UWorld* World;
};
