#pragma once

#include "CoreMinimal.h"
#include "RecordedInput.h"

// The input of a play as --record writes it and --replay reads it: JSON lines (UTF-8), first what the play
// was, then one line for each input in the order it went in, and for each note the runner put into the
// event log (a step's time-out), so that a replay writes the same log:
//   {"recording":"mossgrave input","version":1,"level":"/Game/Maps/Arena.Arena","seed":1,"fps":60,"frames":180}
//   {"frame":42,"time":0.7,"key":"SpaceBar","event":"pressed"}
//   {"frame":42,"time":0.7,"key":"Mouse2D","event":"axis","value":{"X":3,"Y":0,"Z":0}}
//   {"frame":60,"time":1,"action":"/Game/Input/IA_Jump.IA_Jump","event":"pressed"}
//   {"frame":95,"time":1.5833333333333333,"note":"/inputScript/6: walkTo 'Sparring' timed out after 1 s"}
// "frame" is the frames stepped before the input went in (0 for before the first), never less than the line
// above's and below "frames"; "time" is the play's seconds then, for a reader (a replay goes by frames).
// Events are "pressed", "released" and "axis"; an axis's "value" has X, Y and Z (those not given are 0).
struct FInputRecording
{
	static const TCHAR* const Format;
	static constexpr int64 Version = 1;
	// More errors than this in one file are counted, not each printed.
	static constexpr int32 MaxErrors = 20;

	FString LevelPath;
	int32 Seed = 0;
	int32 FramesPerSecond = 0;
	int32 Frames = 0;
	TArray<FRecordedInput> Inputs;

	// False, with every error ("FILE:LINE:/field: reason"), when the file cannot be read or is not a recording.
	static bool Load(const FString& Filename, FInputRecording& Out, TArray<FString>& OutErrors);

	// Finds the input actions the lines name, once content is mounted; false, with an error for each that
	// is not there.
	bool ResolveActions(TArray<FString>& OutErrors);

	// The file read, for errors after reading.
	FString Filename;
};
