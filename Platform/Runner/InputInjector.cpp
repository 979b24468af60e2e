/*
 * Sends keys, actions and notes into a running play and gives each one to the recorder as a record
 * that Replay can later feed back. Live and replayed input take the same path, so a replay can
 * itself be recorded. SetFrame must be called before the input of a frame for the record to carry
 * the right number.
 */
#include "InputInjector.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "EnhancedInputSubsystems.h"
#include "EnhancedPlayerInput.h"
#include "Headless/GameEventLog.h"
#include "Headless/WorldDriver.h"
#include "InputAction.h"
#include "InputRecorder.h"
#include "RecordedInput.h"

DEFINE_LOG_CATEGORY_STATIC(LogInputInjector, Log, All);

const FName FInputInjector::NoteCategory(TEXT("InputScript"));

namespace
{
	const TCHAR* EventName(EInputEvent Event)
	{
		// Events other than a press or a release are all named axis.
		return Event == IE_Pressed ? TEXT("pressed") : Event == IE_Released ? TEXT("released") : TEXT("axis");
	}
}

FInputInjector::FInputInjector(FWorldDriver& InDriver, FInputRecorder* InRecorder)
	: Driver(InDriver)
	, Recorder(InRecorder)
{
}

void FInputInjector::InputKey(const FKey& Key, EInputEvent Event, const FVector& Value)
{
	if (!Driver.InputKey(Key, Event, Value))
	{
		UE_LOG(LogInputInjector, Warning, TEXT("frame %d: %s %s: no player input takes it"), Frame, *Key.ToString(), EventName(Event));
	}
	// Recorded even when no player took the key, so the recording holds what was sent, not what
	// had an effect.
	FRecordedInput Input;
	Input.Key = Key;
	Input.Event = Event;
	Input.Value = Value;
	Record(Input);
}

void FInputInjector::InputAction(const UInputAction& Action, EInputEvent Event, const FVector& Value)
{
	const TArray<ULocalPlayer*>& Players = Driver.GetLocalPlayers();
	UEnhancedInputLocalPlayerSubsystem* Input =
		Players.IsEmpty() ? nullptr : ULocalPlayer::GetSubsystem<UEnhancedInputLocalPlayerSubsystem>(Players[0]);
	if (!Input || !Input->GetPlayerInput())
	{
		UE_LOG(LogInputInjector, Warning, TEXT("frame %d: %s %s: no enhanced player input takes it"), Frame, *Action.GetPathName(), EventName(Event));
	}
	else if (Event == IE_Released)
	{
		// Injection started by a press or an axis value goes on until this call.
		Input->StopContinuousInputInjectionForAction(&Action);
	}
	else
	{
		// A press ignores Value and holds 1 on the X axis; an axis event holds the value it was
		// given.
		const FVector Held = Event == IE_Pressed ? FVector(1.0, 0.0, 0.0) : Value;
		Input->StartContinuousInputInjectionForAction(&Action, FInputActionValue(Action.ValueType, Held));
	}
	FRecordedInput Recorded;
	Recorded.ActionPath = Action.GetPathName();
	Recorded.Event = Event;
	// Only axis events use Value, so presses and releases are recorded with zero.
	Recorded.Value = Event == IE_Axis ? Value : FVector::ZeroVector;
	Record(Recorded);
}

void FInputInjector::Note(const FString& Text)
{
	FGameEventLog::Record(Driver.GetWorld(), NoteCategory, nullptr, Text);
	FRecordedInput Input;
	Input.Note = Text;
	Record(Input);
}

// The first of key, action and note that is set decides the call; an input with none of them does
// nothing.
void FInputInjector::Replay(const FRecordedInput& Input)
{
	if (Input.Key.IsValid())
	{
		InputKey(Input.Key, Input.Event, Input.Value);
	}
	else if (const UInputAction* Action = Input.Action.Get())
	{
		InputAction(*Action, Input.Event, Input.Value);
	}
	else if (!Input.Note.IsEmpty())
	{
		Note(Input.Note);
	}
}

// Fills in the frame and the time just before writing, so callers set only what describes the
// input. Without a world the time is 0.
void FInputInjector::Record(FRecordedInput& Input) const
{
	if (!Recorder)
	{
		return;
	}
	const UWorld* World = Driver.GetWorld();
	Input.Frame = Frame;
	Input.Time = World ? World->GetRealTimeSeconds() : 0.0;
	Recorder->Write(Input);
}
