#pragma once

#include "CoreMinimal.h"

class AActor;

// What an AI does that a player would notice, in the world's event log under "AI": the moves its path
// following starts and ends, and the pawns that come into and go out of its sight. The subject is the pawn
// that moves or looks, so its records sit beside its "Movement" and "Montage" ones.
struct FAIEventRecord
{
	static bool IsRecording(const AActor* Subject);
	static void Record(const AActor& Subject, const FString& Text);
};
