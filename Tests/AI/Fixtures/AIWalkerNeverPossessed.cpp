/*
 * Turns off possession on its own; calling SpawnDefaultController still gives the pawn a
 * controller.
 */
#include "AIWalkerNeverPossessed.h"

AAIWalkerNeverPossessed::AAIWalkerNeverPossessed(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AutoPossessAI = EAutoPossessAI::Disabled;
}
