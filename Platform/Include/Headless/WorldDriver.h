#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"
#include "InputCoreTypes.h"
#include "UObject/ObjectMacros.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtr.h"

class AGameModeBase;
class ULocalPlayer;
class UWorld;

// Runs a world as the headless game's loop does: play start as a map load does it, the local players a
// game instance would make, their keys as a device gives them, and time in fixed frames. Does nothing once
// its world is gone.
class ENGINE_API FWorldDriver
{
public:
	static constexpr float DefaultFixedDeltaSeconds = 1.f / 60.f;

	explicit FWorldDriver(UWorld* InWorld, float InFixedDeltaSeconds = DefaultFixedDeltaSeconds);

	UWorld* GetWorld() const { return World.Get(); }
	float GetFixedDeltaSeconds() const { return FixedDeltaSeconds; }

	// The steps of a map load: SetGameMode, the placed actors (spawned by SpawnPlacedActors), one local
	// player with its controller, HUD and pawn, then BeginPlay. False, with the reason, if a step fails.
	bool StartPlay(TSubclassOf<AGameModeBase> GameModeClass, const TFunction<void(UWorld&)>& SpawnPlacedActors, FString& OutError);
	// As the game instance's: a new local player of the world, with its controller when asked.
	ULocalPlayer* CreateLocalPlayer(int32 ControllerId, FString& OutError, bool bSpawnPlayerController);
	const TArray<ULocalPlayer*>& GetLocalPlayers() const;

	// A key event of the local player at PlayerIndex (in the order the players were made), handed to its
	// player controller as a device's input is: it counts from the next frame (UPlayerInput::InputKey).
	// False when there is no such player with a player input, or when the key does not take the event.
	bool InputKey(const FKey& Key, EInputEvent Event, const FVector& Value = FVector::ZeroVector, int32 PlayerIndex = 0);
	bool PressKey(const FKey& Key, int32 PlayerIndex = 0) { return InputKey(Key, IE_Pressed, FVector::ZeroVector, PlayerIndex); }
	bool ReleaseKey(const FKey& Key, int32 PlayerIndex = 0) { return InputKey(Key, IE_Released, FVector::ZeroVector, PlayerIndex); }
	// An axis's value (MouseX: X; Mouse2D: X and Y), held frame after frame until it is set again; zero lets
	// it go. A mouse that keeps moving is a value held.
	bool SetAxisValue(const FKey& Key, const FVector& Value, int32 PlayerIndex = 0) { return InputKey(Key, IE_Axis, Value, PlayerIndex); }

	// Frames ticks of the fixed step each.
	void StepFixed(int32 Frames);

private:
	TWeakObjectPtr<UWorld> World;
	float FixedDeltaSeconds;
};
