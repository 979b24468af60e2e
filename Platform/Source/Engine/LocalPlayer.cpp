/*
 * Ties a local player to its controller and runs the lifetime of its subsystems, from being added
 * until it is removed or destroyed.
 */
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"

ULocalPlayer::ULocalPlayer()
	: SubsystemCollection(ULocalPlayerSubsystem::StaticClass())
{
}

APlayerController* ULocalPlayer::GetPlayerController(const UWorld* InWorld) const
{
	// Without a world the stored controller is returned as it is; with one, it must be in that
	// world.
	return !InWorld || (PlayerController && PlayerController->GetWorld() == InWorld) ? PlayerController : nullptr;
}

bool ULocalPlayer::SpawnPlayActor(const FString& URL, FString& OutError, UWorld* InWorld)
{
	(void)URL;
	check(InWorld);
	PlayerController = InWorld->SpawnPlayActor(this, ROLE_SimulatedProxy, OutError);
	return PlayerController != nullptr;
}

void ULocalPlayer::PlayerAdded(int32 InControllerID)
{
	SetControllerId(InControllerID);
	// Adding the player again changes only its controller id.
	if (!SubsystemCollection.IsInitialized())
	{
		SubsystemCollection.Initialize(this);
	}
}

void ULocalPlayer::PlayerRemoved()
{
	SubsystemCollection.Deinitialize();
}

void ULocalPlayer::BeginDestroy()
{
	SubsystemCollection.Deinitialize();
	Super::BeginDestroy();
}
