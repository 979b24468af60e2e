/*
 * Asks for an AI controller both when placed in the level and when spawned later.
 */
#include "AIWalkerPossessedAlways.h"

AAIWalkerPossessedAlways::AAIWalkerPossessedAlways(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AutoPossessAI = EAutoPossessAI::PlacedInWorldOrSpawned;
}
