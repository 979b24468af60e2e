#pragma once

#include "CoreMinimal.h"
#include "RecordedInput.h"

class FInputInjector;

// Plays a recording's inputs and notes back into a play, each before the frame it went in before.
class FInputReplayPlayer
{
public:
	explicit FInputReplayPlayer(const TArray<FRecordedInput>& InInputs);

	// Call before each frame the driver steps, with the frames stepped so far.
	void BeforeFrame(FInputInjector& Injector, int32 FramesDone);
	bool IsDone() const { return Next >= Inputs.Num(); }

private:
	const TArray<FRecordedInput>& Inputs;
	int32 Next = 0;
};
