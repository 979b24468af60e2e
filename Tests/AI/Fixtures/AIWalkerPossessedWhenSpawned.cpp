/*
 * Asks for an AI controller only when spawned during play, not when placed.
 */
#include "AIWalkerPossessedWhenSpawned.h"

AAIWalkerPossessedWhenSpawned::AAIWalkerPossessedWhenSpawned(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AutoPossessAI = EAutoPossessAI::Spawned;
}
