/*
 * Keeps one state entry per key that is held, was tapped this frame or has a non-zero axis value,
 * so a missing entry reads as zero and not pressed. InputKey writes the entries from events, the
 * query methods read them, and ProcessInputStack closes the frame by clearing the pressed marks.
 * It has to run after the frame's readers, or WasJustPressed finds nothing.
 */
#include "GameFramework/PlayerInput.h"
#include "GameFramework/PlayerController.h"

UPlayerInput::UPlayerInput() = default;

bool UPlayerInput::InputKey(const FInputKeyParams& Params)
{
	const FKey& Key = Params.Key;
	if (Key.IsDigital())
	{
		if (Params.Event == IE_Pressed)
		{
			FKeyState& State = KeyStates.FindOrAdd(Key);
			State.Value = FVector(1.0, 0.0, 0.0);
			State.bPressedThisFrame = true;
			State.bReleasedThisFrame = false;
			return true;
		}
		if (Params.Event == IE_Released)
		{
			FKeyState* State = KeyStates.Find(Key);
			// A press and release within one frame keep the entry until ProcessInputStack, so the
			// tap is still seen; a release in a later frame drops it at once.
			if (State && State->bPressedThisFrame)
			{
				State->bReleasedThisFrame = true;
			}
			else
			{
				KeyStates.Remove(Key);
			}
			return true;
		}
		return false;
	}
	if (Params.Event != IE_Axis || !(Key.IsAxis1D() || Key.IsAxis2D()))
	{
		return false;
	}
	if (Key == EKeys::Mouse2D)
	{
		SetAxis(EKeys::MouseX, FVector(Params.Delta.X, 0.0, 0.0));
		SetAxis(EKeys::MouseY, FVector(Params.Delta.Y, 0.0, 0.0));
	}
	else
	{
		SetAxis(Key, FVector(Params.Delta.X, 0.0, 0.0));
	}
	if (Key == EKeys::MouseX || Key == EKeys::MouseY || Key == EKeys::Mouse2D)
	{
		// Rebuilt from both stored axes: a MouseX event of 3 after a MouseY event of 2 gives (3,
		// 2, 0).
		SetAxis(EKeys::Mouse2D, FVector(GetRawVectorKeyValue(EKeys::MouseX).X, GetRawVectorKeyValue(EKeys::MouseY).X, 0.0));
	}
	return true;
}

void UPlayerInput::SetAxis(const FKey& Key, const FVector& Value)
{
	if (Value.IsZero())
	{
		KeyStates.Remove(Key);
		return;
	}
	FKeyState& State = KeyStates.FindOrAdd(Key);
	State.Value = Value;
	State.bPressedThisFrame = true;
}

bool UPlayerInput::WasJustPressed(const FKey& Key) const
{
	const FKeyState* State = KeyStates.Find(Key);
	return State && State->bPressedThisFrame;
}

FVector UPlayerInput::GetRawVectorKeyValue(const FKey& Key) const
{
	const FKeyState* State = KeyStates.Find(Key);
	return State ? State->Value : FVector::ZeroVector;
}

void UPlayerInput::ProcessInputStack(const TArray<UInputComponent*>& InputComponentStack, const float DeltaTime, const bool bGamePaused)
{
	(void)InputComponentStack;
	(void)DeltaTime;
	(void)bGamePaused;
	TArray<FKey> Released;
	for (TPair<FKey, FKeyState>& Pair : KeyStates)
	{
		Pair.Value.bPressedThisFrame = false;
		if (Pair.Value.bReleasedThisFrame)
		{
			Released.Add(Pair.Key);
		}
	}
	// Removed in a second pass, since the map must not change while it is iterated.
	for (const FKey& Key : Released)
	{
		KeyStates.Remove(Key);
	}
}

APlayerController* UPlayerInput::GetOuterAPlayerController() const
{
	return Cast<APlayerController>(GetOuter());
}
