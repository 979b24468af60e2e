/*
 * Turns the figures of a finished play into text: one headline, then indented lines for game mode,
 * pawn, actors, event log and input. The lists are joined first, because their totals and items
 * share a line. The input part then takes just one of four forms, and a recording adds a line of
 * its own.
 */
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
	// The total goes in front of the list: classes with 1 and 3 actors give "actors (4): " and
	// then both entries.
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
	// A replay is tested first because its input takes the place of the script's, whatever the
	// script fields hold.
	if (!ReplayFilename.IsEmpty())
	{
		Out += FString::Printf(TEXT("  input: replayed from %s (%d lines)\n"), *ReplayFilename, ReplayedLines);
	}
	else if (ScriptEntries == 0)
	{
		Out += TEXT("  input script: none\n");
	}
	else if (ScriptFailures.IsEmpty() && ScriptPending.IsEmpty())
	{
		Out += FString::Printf(TEXT("  input script: finished (%d entries)\n"), ScriptEntries);
	}
	else
	{
		// Both reasons can hold at once; the line then reads like "1 step failed (...); play ended
		// at ...".
		TArray<FString> Why;
		if (!ScriptFailures.IsEmpty())
		{
			Why.Add(FString::Printf(TEXT("%d %s (%s)"), ScriptFailures.Num(), ScriptFailures.Num() == 1 ? TEXT("step failed") : TEXT("steps failed"),
				*FString::Join(ScriptFailures, TEXT("; "))));
		}
		if (!ScriptPending.IsEmpty())
		{
			Why.Add(FString(TEXT("play ended at ")) + ScriptPending);
		}
		Out += FString::Printf(TEXT("  input script: did not finish: %s\n"), *FString::Join(Why, TEXT("; ")));
	}
	if (!RecordFilename.IsEmpty())
	{
		Out += FString::Printf(TEXT("  input recorded to %s (%d lines)\n"), *RecordFilename, RecordedLines);
	}
	return Out;
}
