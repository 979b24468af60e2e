#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Engine/EngineBaseTypes.h"
#include "InputCoreTypes.h"
#include "PlayerInput.generated.h"

class APlayerController;
class UInputComponent;

// A key event as the device hands it to the engine.
struct ENGINE_API FInputKeyParams
{
	FInputKeyParams() = default;
	FInputKeyParams(FKey InKey, EInputEvent InEvent, FVector InDelta = FVector::ZeroVector)
		: Key(InKey)
		, Event(InEvent)
		, Delta(InDelta)
	{
	}

	FKey Key;
	EInputEvent Event = IE_Pressed;
	// An axis event's value: X for an axis of one dimension, X and Y for a two-dimensional one.
	FVector Delta = FVector::ZeroVector;
};

// A player's input: the state of its keys, taken in through InputKey as the device reports them, and each
// frame's processing of it through the input components of the player's stack. The plain player input
// keeps the key state only; an input module derives the player input that maps keys to what its
// components bind.
UCLASS(config = Input, transient)
class ENGINE_API UPlayerInput : public UObject
{
	GENERATED_BODY()

public:
	UPlayerInput();

	// A button's press or release, or an axis's value, which holds until the next (zero lets go; MouseX and
	// MouseY are Mouse2D's X and Y). It counts from the next frame; a button pressed and released within one
	// frame is down for that frame. False for an unknown key, or an event the key does not take: a button
	// has no value, an axis is not pressed.
	virtual bool InputKey(const FInputKeyParams& Params);

	// The key's value as the frame sees it: (1, 0, 0) for a button down, the axis's value for an axis.
	FVector GetRawVectorKeyValue(const FKey& Key) const;
	float GetKeyValue(const FKey& Key) const { return static_cast<float>(GetRawVectorKeyValue(Key).X); }
	bool IsPressed(const FKey& Key) const { return KeyStates.Contains(Key); }
	// Pressed, or for an axis given its value, since the last frame was processed.
	bool WasJustPressed(const FKey& Key) const;

	// One frame of input through the components of the stack, the last one first. The plain player input
	// only ends the frame's key presses and releases.
	virtual void ProcessInputStack(const TArray<UInputComponent*>& InputComponentStack, const float DeltaTime, const bool bGamePaused);

	APlayerController* GetOuterAPlayerController() const;

private:
	struct FKeyState
	{
		FVector Value = FVector::ZeroVector;
		// Pressed, or given its value, since the last frame.
		bool bPressedThisFrame = false;
		// Released in the frame it was pressed in: up once that frame is processed.
		bool bReleasedThisFrame = false;
	};

	void SetAxis(const FKey& Key, const FVector& Value);

	// Only keys that are down or held at a value: what a frame costs follows the keys in use.
	TMap<FKey, FKeyState> KeyStates;
};
