/*
 * Drives a world by hand: brings it into play, gives it local players, feeds keys to their
 * controllers and advances it in equal time steps. StartPlay sets the game mode, spawns the placed
 * actors, creates the first player and only then begins play. The world is looked up again through
 * World in each call, so a driver that outlives its world reports failure or does nothing.
 */
#include "Headless/WorldDriver.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerInput.h"

FWorldDriver::FWorldDriver(UWorld* InWorld, float InFixedDeltaSeconds)
	: World(InWorld)
	, FixedDeltaSeconds(InFixedDeltaSeconds)
{
	checkf(FixedDeltaSeconds > 0.f, TEXT("A fixed step must be positive, not %s"), *FString::SanitizeFloat(FixedDeltaSeconds));
}

bool FWorldDriver::StartPlay(TSubclassOf<AGameModeBase> GameModeClass, const TFunction<void(UWorld&)>& SpawnPlacedActors, FString& OutError)
{
	UWorld* Target = World.Get();
	if (!Target)
	{
		OutError = TEXT("the world is gone");
		return false;
	}
	if (!Target->SetGameMode(GameModeClass))
	{
		OutError = TEXT("the game mode could not be spawned");
		return false;
	}
	if (SpawnPlacedActors)
	{
		// Raised only around the callback, so the player's creation and BeginPlay run with it
		// down.
		Target->bStartup = true;
		SpawnPlacedActors(*Target);
		Target->bStartup = false;
	}
	if (!CreateLocalPlayer(0, OutError, true))
	{
		return false;
	}
	Target->BeginPlay();
	return true;
}

ULocalPlayer* FWorldDriver::CreateLocalPlayer(int32 ControllerId, FString& OutError, bool bSpawnPlayerController)
{
	UWorld* Target = World.Get();
	if (!Target)
	{
		OutError = TEXT("the world is gone");
		return nullptr;
	}
	ULocalPlayer* Player = NewObject<ULocalPlayer>(Target, ULocalPlayer::StaticClass());
	Player->SetControllerId(ControllerId);
	Target->LocalPlayers.Add(Player);
	Player->PlayerAdded(ControllerId);
	// A failed spawn undoes the steps above, so that no player lacking the controller it asked for
	// stays in LocalPlayers.
	if (bSpawnPlayerController && !Player->SpawnPlayActor(FString(), OutError, Target))
	{
		Player->PlayerRemoved();
		Target->LocalPlayers.Remove(Player);
		Player->MarkAsGarbage();
		return nullptr;
	}
	return Player;
}

const TArray<ULocalPlayer*>& FWorldDriver::GetLocalPlayers() const
{
	// The result is a reference, so the case without a world needs an empty array that outlives
	// the call.
	static const TArray<ULocalPlayer*> None;
	const UWorld* Target = World.Get();
	return Target ? Target->LocalPlayers : None;
}

bool FWorldDriver::InputKey(const FKey& Key, EInputEvent Event, const FVector& Value, int32 PlayerIndex)
{
	const TArray<ULocalPlayer*>& Players = GetLocalPlayers();
	if (!Players.IsValidIndex(PlayerIndex))
	{
		return false;
	}
	APlayerController* Controller = Players[PlayerIndex]->GetPlayerController(World.Get());
	return Controller && Controller->InputKey(FInputKeyParams(Key, Event, Value));
}

void FWorldDriver::StepFixed(int32 Frames)
{
	for (int32 Frame = 0; Frame < Frames; ++Frame)
	{
		// Looked up for each frame because a tick may end the world; the remaining frames are then
		// dropped.
		UWorld* Target = World.Get();
		if (!Target)
		{
			return;
		}
		Target->Tick(LEVELTICK_All, FixedDeltaSeconds);
	}
}
