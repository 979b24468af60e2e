#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Subsystems/LocalPlayerSubsystem.h"
#include "LocalPlayer.generated.h"

class APlayerController;
class UWorld;

// A player on this machine. It joins a world by spawning its player controller there, and owns its
// local player subsystems.
UCLASS(config = Engine, transient)
class ENGINE_API ULocalPlayer : public UObject
{
	GENERATED_BODY()

public:
	ULocalPlayer();

	UPROPERTY()
	APlayerController* PlayerController = nullptr;

	int32 GetControllerId() const { return ControllerId; }
	void SetControllerId(int32 NewControllerId) { ControllerId = NewControllerId; }
	APlayerController* GetPlayerController(const UWorld* InWorld) const;

	// Joins the world: its game mode logs the player in. False with the reason when it refuses.
	bool SpawnPlayActor(const FString& URL, FString& OutError, UWorld* InWorld);

	// Makes the player's subsystems (stand-in for being added to the game viewport) and releases them.
	void PlayerAdded(int32 InControllerID);
	void PlayerRemoved();

	template <class TSubsystemClass>
	TSubsystemClass* GetSubsystem() const
	{
		return Cast<TSubsystemClass>(SubsystemCollection.GetSubsystemInternal(TSubsystemClass::StaticClass()));
	}
	// The player's subsystem of the class; null without a player.
	template <class TSubsystemClass>
	static TSubsystemClass* GetSubsystem(const ULocalPlayer* LocalPlayer)
	{
		return LocalPlayer ? LocalPlayer->GetSubsystem<TSubsystemClass>() : nullptr;
	}

	void BeginDestroy() override;

private:
	int32 ControllerId = 0;
	FSubsystemCollectionBase SubsystemCollection;
};
