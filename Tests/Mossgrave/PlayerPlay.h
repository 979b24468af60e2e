#pragma once

#include "CoreMinimal.h"
#include "WorldTestSupport.h"

class ACharacter;
class APlayerController;
class UEnhancedInputLocalPlayerSubsystem;
class UInputAction;

// Play in the player tests' project, the running project while this exists: its Config names the enhanced
// input classes, and its content, mounted at "/Game/PlayerTests/", has the input actions and mapping
// context, the characters, a HUD with an overlay and the game modes that bring them together.
class FPlayerPlay
{
public:
	explicit FPlayerPlay(float FixedDeltaSeconds = FWorldDriver::DefaultFixedDeltaSeconds);
	~FPlayerPlay();

	FPlayerPlay(const FPlayerPlay&) = delete;
	FPlayerPlay& operator=(const FPlayerPlay&) = delete;

	// "/Game/PlayerTests/<Asset>.<Asset>_C".
	static UClass* ContentClass(const TCHAR* Asset);
	static UInputAction* Action(const TCHAR* Asset);

	// Play with the game mode, its pawn started over ground at the origin and settled on it; the placed
	// actors are spawned after the ground. Fails the running test if play cannot start.
	void StartPlay(UClass* GameModeClass, const TFunction<void(UWorld&)>& SpawnPlacedActors = nullptr);
	void StartPlay(const TCHAR* GameModeAsset) { StartPlay(ContentClass(GameModeAsset)); }

	template <class T>
	T* GetPawn() const
	{
		return Cast<T>(Pawn);
	}
	UEnhancedInputLocalPlayerSubsystem* GetInputSubsystem() const;

	// Frames with the action's value injected into the player's enhanced input, each as its own frame's.
	void HoldAction(const TCHAR* Asset, const FVector2D& Value, int32 Frames = 1);
	// A key down for one frame, then up for the next.
	void TapKey(const FKey& Key);

	FTestWorld World;
	APlayerController* Controller = nullptr;
	ACharacter* Pawn = nullptr;
};
