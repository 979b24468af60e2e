#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"

/**
 * A world's registered and enabled tick functions, run once a frame in tick order (an actor's spawn
 * order, the actor before its components). Functions added during a frame wait in a list of their own
 * and join at the start of the next frame; a function removed leaves a hole that the frame skips. At the
 * start of a frame with changes, the newly added are sorted and merged in and the holes closed, in one
 * pass over the list the frame walks anyway.
 */
class ENGINE_API FTickTaskLevel
{
public:
	FTickTaskLevel() = default;
	// Functions still listed are let go, so that they never reach back into a list that is gone.
	~FTickTaskLevel();

	FTickTaskLevel(const FTickTaskLevel&) = delete;
	FTickTaskLevel& operator=(const FTickTaskLevel&) = delete;

	void AddTickFunction(FTickFunction& TickFunction);
	void RemoveTickFunction(FTickFunction& TickFunction);

	// Runs what was listed when the frame began and is still listed when its turn comes.
	void RunTickFrame(float DeltaSeconds, ELevelTick TickType);

	// The functions listed, whether they run from this frame or the next.
	int32 Num() const { return Ticking.Num() - NumHoles + NumNewlyAdded; }

private:
	struct FEntry
	{
		FTickFunction* Function = nullptr;
		uint64 Major = 0;
		uint64 Minor = 0;
	};

	void MergeNewlyAdded();

	// In tick order, with holes (null functions) where functions were removed.
	TArray<FEntry> Ticking;
	TArray<FEntry> NewlyAdded;
	// Where a merge is written; kept so that merging allocates nothing once warm.
	TArray<FEntry> Scratch;
	int32 NumHoles = 0;
	int32 NumNewlyAdded = 0;
};
