#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"
#include "InputCoreTypes.h"

class FInputRecorder;
class FWorldDriver;
class UInputAction;
struct FRecordedInput;

// The one way the runner's input reaches a play, as a player's would: keys and axes go to the first local
// player through the driver, actions are injected into that player's enhanced input (held every frame until
// let go). Whatever goes in is also handed to the recorder, when there is one, with the frame it went in
// before; so is each note the runner writes into the event log. Input that no player takes is logged.
class FInputInjector
{
public:
	static const FName NoteCategory;

	FInputInjector(FWorldDriver& InDriver, FInputRecorder* InRecorder);

	// Frames stepped so far: the frame the next input goes in before.
	void SetFrame(int32 InFrame) { Frame = InFrame; }

	void InputKey(const FKey& Key, EInputEvent Event, const FVector& Value = FVector::ZeroVector);
	void InputAction(const UInputAction& Action, EInputEvent Event, const FVector& Value);
	// A record of the category NoteCategory in the world's event log, with no actor.
	void Note(const FString& Text);
	// Whatever the recording holds, as it was recorded.
	void Replay(const FRecordedInput& Input);

	FWorldDriver& GetDriver() const { return Driver; }

private:
	void Record(FRecordedInput& Input) const;

	FWorldDriver& Driver;
	FInputRecorder* Recorder;
	int32 Frame = 0;
};
