#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"

/**
 * A world's registered and enabled tick functions, run once a frame in tick order (an actor's spawn
 * order, the actor before its components). Functions added during a frame wait in a list of their own
 * and join at the start of the next frame; a function removed leaves a hole that the frame skips and that
 * keeps its place in the order, so that the function, enabled again, takes it back without the list being
 * rebuilt. The list is rebuilt only for a function that belongs between others and has no hole there, or
 * when holes come to outnumber what is listed.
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

	// Places the functions added since the last frame, passing over the whole list only for what cannot
	// be placed otherwise.
	void SettleNewlyAdded();
	bool FillHole(const FEntry& Entry);
	void MergeNewlyAdded();

	// In tick order, with holes (null functions, their order kept) where functions were removed.
	TArray<FEntry> Ticking;
	TArray<FEntry> NewlyAdded;
	// Where a merge is written; kept so that merging allocates nothing once warm.
	TArray<FEntry> Scratch;
	int32 NumHoles = 0;
	int32 NumNewlyAdded = 0;
};
