#include "InputScriptPlayer.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "EnhancedInputSubsystems.h"
#include "EnhancedPlayerInput.h"
#include "Headless/WorldDriver.h"
#include "InputAction.h"

DEFINE_LOG_CATEGORY_STATIC(LogInputScript, Log, All);

namespace
{
	// A frame reaches a time within this much, so that float steps add up to the times they were meant for.
	constexpr double TimeTolerance = 1e-6;

	FString Describe(const FContentInputEvent& Entry)
	{
		const TCHAR* Event = Entry.Event == IE_Pressed ? TEXT("pressed") : Entry.Event == IE_Released ? TEXT("released") : TEXT("axis");
		const UInputAction* Action = Entry.Action.Get();
		const FString What = Entry.Key.IsValid() ? Entry.Key.ToString() : Action ? Action->GetPathName() : FString(TEXT("an action that is gone"));
		return FString::Printf(TEXT("%s s: %s %s"), *FString::SanitizeFloat(Entry.Time), *What, Event);
	}
}

FInputScriptPlayer::FInputScriptPlayer(const TArray<FContentInputEvent>& InScript)
	: Script(InScript)
{
}

void FInputScriptPlayer::BeforeFrame(FWorldDriver& Driver)
{
	const UWorld* World = Driver.GetWorld();
	if (!World)
	{
		return;
	}
	const double FrameSeconds = World->GetRealTimeSeconds() + static_cast<double>(Driver.GetFixedDeltaSeconds());
	for (; Next < Script.Num() && Script[Next].Time <= FrameSeconds + TimeTolerance; ++Next)
	{
		Play(Driver, Script[Next]);
	}
}

void FInputScriptPlayer::Play(FWorldDriver& Driver, const FContentInputEvent& Entry) const
{
	if (Entry.Key.IsValid())
	{
		if (!Driver.InputKey(Entry.Key, Entry.Event, Entry.Value))
		{
			UE_LOG(LogInputScript, Warning, TEXT("%s: no player input takes it"), *Describe(Entry));
		}
		return;
	}
	const UInputAction* Action = Entry.Action.Get();
	const TArray<ULocalPlayer*>& Players = Driver.GetLocalPlayers();
	UEnhancedInputLocalPlayerSubsystem* Input =
		Players.IsEmpty() ? nullptr : ULocalPlayer::GetSubsystem<UEnhancedInputLocalPlayerSubsystem>(Players[0]);
	if (!Action || !Input || !Input->GetPlayerInput())
	{
		UE_LOG(LogInputScript, Warning, TEXT("%s: no enhanced player input takes it"), *Describe(Entry));
		return;
	}
	if (Entry.Event == IE_Released)
	{
		Input->StopContinuousInputInjectionForAction(Action);
	}
	else
	{
		const FVector Value = Entry.Event == IE_Pressed ? FVector(1.0, 0.0, 0.0) : Entry.Value;
		Input->StartContinuousInputInjectionForAction(Action, FInputActionValue(Action->ValueType, Value));
	}
}
