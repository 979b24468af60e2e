#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtr.h"

class AGameModeBase;
class ULocalPlayer;
class UWorld;

// Runs a world as the headless game's loop does: play start as a map load does it, the local players a
// game instance would make, and time in fixed frames. Does nothing once its world is gone.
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

	// Frames ticks of the fixed step each.
	void StepFixed(int32 Frames);

private:
	TWeakObjectPtr<UWorld> World;
	float FixedDeltaSeconds;
};
