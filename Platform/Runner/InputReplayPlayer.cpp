/*
 * Hands the injector, before each frame, the recorded inputs that are due, relying on their frame
 * order.
 */
#include "InputReplayPlayer.h"
#include "InputInjector.h"

FInputReplayPlayer::FInputReplayPlayer(const TArray<FRecordedInput>& InInputs)
	: Inputs(InInputs)
{
}

void FInputReplayPlayer::BeforeFrame(FInputInjector& Injector, int32 FramesDone)
{
	for (; Next < Inputs.Num() && Inputs[Next].Frame <= FramesDone; ++Next)
	{
		Injector.Replay(Inputs[Next]);
	}
}
