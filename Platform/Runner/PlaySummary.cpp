#include "PlaySummary.h"

namespace
{
	FString JoinOrNone(const TArray<FString>& Items)
	{
		return Items.IsEmpty() ? FString(TEXT("none")) : FString::Join(Items, TEXT(", "));
	}
}

FString FPlaySummary::ToString() const
{
	TArray<FString> Actors;
	int32 ActorCount = 0;
	for (const TPair<FString, int32>& Entry : ActorsByClass)
	{
		Actors.Add(FString::Printf(TEXT("%s %d"), *Entry.Key, Entry.Value));
		ActorCount += Entry.Value;
	}
	TArray<FString> Kinds;
	for (const TPair<FName, int64>& Entry : RecordsByKind)
	{
		Kinds.Add(FString::Printf(TEXT("%s %lld"), *Entry.Key.ToString(), static_cast<long long>(Entry.Value)));
	}
	FString Out = FString::Printf(TEXT("played %s: %d frames at %d fps, world time %.3f s, seed %d\n"), *LevelPath, Frames, FramesPerSecond,
		WorldTimeSeconds, Seed);
	Out += FString::Printf(TEXT("  game mode: %s\n"), GameModeClass.IsEmpty() ? TEXT("none") : *GameModeClass);
	Out += FString::Printf(TEXT("  player pawn: %s\n"), PlayerPawnClass.IsEmpty() ? TEXT("none possessed") : *PlayerPawnClass);
	Out += FString::Printf(TEXT("  actors (%d): %s\n"), ActorCount, *JoinOrNone(Actors));
	const FString Written = LogFilename.IsEmpty() ? FString() : FString(TEXT(", written to ")) + LogFilename;
	Out += FString::Printf(TEXT("  event log (%lld records%s): %s\n"), static_cast<long long>(Records), *Written, *JoinOrNone(Kinds));
	return Out;
}
