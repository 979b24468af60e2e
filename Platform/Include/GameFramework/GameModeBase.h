#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Info.h"
#include "Templates/SubclassOf.h"
#include "GameModeBase.generated.h"

class AController;
class AHUD;
class APawn;
class APlayerController;
class ULocalPlayer;

// The rules of the game, on the playing world only: which classes a player's controller, HUD and
// pawn are, and how a player arrives (Login, PostLogin: HUD, then a pawn spawned and possessed).
UCLASS(config = Game, notplaceable, BlueprintType, Blueprintable, Transient)
class ENGINE_API AGameModeBase : public AInfo
{
	GENERATED_BODY()

public:
	AGameModeBase(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, NoClear, BlueprintReadOnly, Category = Classes)
	TSubclassOf<APawn> DefaultPawnClass;

	UPROPERTY(EditAnywhere, NoClear, BlueprintReadOnly, Category = Classes)
	TSubclassOf<AHUD> HUDClass;

	UPROPERTY(EditAnywhere, NoClear, BlueprintReadOnly, Category = Classes)
	TSubclassOf<APlayerController> PlayerControllerClass;

	// Begins play for the world's actors.
	virtual void StartPlay();
	bool HasMatchStarted() const;

	// A player's arrival: Login spawns the player's controller; PostLogin gives it its HUD and
	// then restarts it with a new pawn.
	virtual APlayerController* Login(ULocalPlayer* NewPlayer, ENetRole InRemoteRole, const FString& Portal, const FString& Options,
		FString& ErrorMessage);
	virtual void PostLogin(APlayerController* NewPlayer);
	virtual APlayerController* SpawnPlayerController(ENetRole InRemoteRole, const FString& Options);
	virtual void InitializeHUDForPlayer(APlayerController* NewPlayer);
	virtual void HandleStartingNewPlayer(APlayerController* NewPlayer);

	// Spawns the default pawn for the player at the start spot and has the player possess it.
	virtual void RestartPlayer(AController* NewPlayer);
	virtual void RestartPlayerAtPlayerStart(AController* NewPlayer, AActor* StartSpot);
	virtual void RestartPlayerAtTransform(AController* NewPlayer, const FTransform& SpawnTransform);
	// No player start actors exist here: the start spot is the world settings actor, the engine's fallback.
	virtual AActor* FindPlayerStart(AController* Player, const FString& IncomingName = TEXT(""));
	virtual UClass* GetDefaultPawnClassForController(AController* InController);
	virtual APawn* SpawnDefaultPawnFor(AController* NewPlayer, AActor* StartSpot);
	virtual APawn* SpawnDefaultPawnAtTransform(AController* NewPlayer, const FTransform& SpawnTransform);
	virtual void FinishRestartPlayer(AController* NewPlayer, const FRotator& StartRotation);
};
