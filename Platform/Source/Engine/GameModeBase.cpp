/*
 * Brings players into the game: it spawns their controller, gives them a HUD and puts them into a
 * pawn. Login comes first and PostLogin follows with the controller it returned, which must not be
 * null. PostLogin leads through RestartPlayer to a start spot, a spawned pawn and finally
 * FinishRestartPlayer, where the possession takes place. The classes to spawn come from the
 * members set in the constructor.
 */
#include "GameFramework/GameModeBase.h"
#include "EngineUtils.h"
#include "GameFramework/PlayerStart.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "GameFramework/DefaultPawn.h"
#include "GameFramework/HUD.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/WorldSettings.h"

DEFINE_LOG_CATEGORY_STATIC(LogGameMode, Log, All);

AGameModeBase::AGameModeBase(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	DefaultPawnClass = ADefaultPawn::StaticClass();
	HUDClass = AHUD::StaticClass();
	PlayerControllerClass = APlayerController::StaticClass();
}

void AGameModeBase::StartPlay()
{
	if (UWorld* World = GetWorld())
	{
		// The game mode does not begin play on actors itself; the world settings pass the notice
		// on.
		World->GetWorldSettings()->NotifyBeginPlay();
	}
}

bool AGameModeBase::HasMatchStarted() const
{
	const UWorld* World = GetWorld();
	return World && World->HasBegunPlay();
}

APlayerController* AGameModeBase::Login(ULocalPlayer* NewPlayer, ENetRole InRemoteRole, const FString& Portal, const FString& Options,
	FString& ErrorMessage)
{
	(void)NewPlayer;
	(void)Portal;
	// Emptied first, so that text left by an earlier attempt is not taken for a failure of this
	// one.
	ErrorMessage.Empty();
	APlayerController* NewPlayerController = SpawnPlayerController(InRemoteRole, Options);
	if (!NewPlayerController)
	{
		ErrorMessage = FString::Printf(TEXT("Failed to spawn player controller of class %s"),
			PlayerControllerClass ? *PlayerControllerClass->GetName() : TEXT("None"));
	}
	return NewPlayerController;
}

APlayerController* AGameModeBase::SpawnPlayerController(ENetRole InRemoteRole, const FString& Options)
{
	(void)InRemoteRole;
	(void)Options;
	FActorSpawnParameters Params;
	Params.Instigator = GetInstigator();
	// Transient objects are not saved, so the controller does not end up in a saved level.
	Params.ObjectFlags = RF_Transient;
	return GetWorld()->SpawnActor<APlayerController>(*PlayerControllerClass, Params);
}

void AGameModeBase::PostLogin(APlayerController* NewPlayer)
{
	InitializeHUDForPlayer(NewPlayer);
	HandleStartingNewPlayer(NewPlayer);
}

void AGameModeBase::InitializeHUDForPlayer(APlayerController* NewPlayer)
{
	NewPlayer->ClientSetHUD(HUDClass);
}

void AGameModeBase::HandleStartingNewPlayer(APlayerController* NewPlayer)
{
	RestartPlayer(NewPlayer);
}

void AGameModeBase::RestartPlayer(AController* NewPlayer)
{
	// A controller that is going away gets no new pawn.
	if (!NewPlayer || NewPlayer->IsActorBeingDestroyed())
	{
		return;
	}
	RestartPlayerAtPlayerStart(NewPlayer, FindPlayerStart(NewPlayer));
}

void AGameModeBase::RestartPlayerAtPlayerStart(AController* NewPlayer, AActor* StartSpot)
{
	if (!StartSpot)
	{
		UE_LOG(LogGameMode, Warning, TEXT("RestartPlayerAtPlayerStart: Player start not found"));
		return;
	}
	// Only the yaw is used: a start with pitch 10, yaw 90 and roll 5 gives a rotation of 0, 90, 0,
	// so the player begins with a level view.
	const FRotator SpawnRotation(0.0, StartSpot->GetActorRotation().Yaw, 0.0);
	// A pawn the player already has is kept where it is, not moved to the start.
	if (!NewPlayer->GetPawn())
	{
		if (APawn* NewPawn = SpawnDefaultPawnFor(NewPlayer, StartSpot))
		{
			// This only notes the pawn in the controller. The pawn learns of it in
			// FinishRestartPlayer, through Possess.
			NewPlayer->SetPawn(NewPawn);
		}
	}
	// Asked again because the spawn above may have failed.
	if (!NewPlayer->GetPawn())
	{
		UE_LOG(LogGameMode, Warning, TEXT("RestartPlayer: no pawn was spawned for %s"), *NewPlayer->GetName());
		return;
	}
	FinishRestartPlayer(NewPlayer, SpawnRotation);
}

// Does the same as RestartPlayerAtPlayerStart for a place given directly. It adds no warning when
// there is no pawn, as SpawnDefaultPawnAtTransform has logged the failed spawn.
void AGameModeBase::RestartPlayerAtTransform(AController* NewPlayer, const FTransform& SpawnTransform)
{
	if (!NewPlayer || NewPlayer->IsActorBeingDestroyed())
	{
		return;
	}
	if (!NewPlayer->GetPawn())
	{
		if (APawn* NewPawn = SpawnDefaultPawnAtTransform(NewPlayer, SpawnTransform))
		{
			NewPlayer->SetPawn(NewPawn);
		}
	}
	if (NewPlayer->GetPawn())
	{
		FinishRestartPlayer(NewPlayer, FRotator(0.0, SpawnTransform.Rotator().Yaw, 0.0));
	}
}

AActor* AGameModeBase::FindPlayerStart(AController* Player, const FString& IncomingName)
{
	(void)Player;
	UWorld* World = GetWorld();
	if (!World)
	{
		return nullptr;
	}
	// A start of the tag asked for, else the first start, else the world's origin (its settings actor).
	APlayerStart* FirstStart = nullptr;
	for (TActorIterator<APlayerStart> It(World); It; ++It)
	{
		// An empty name asks for no tag at all, so it does not match starts whose tag is unset.
		// FName comparison ignores case.
		if (!IncomingName.IsEmpty() && It->PlayerStartTag == FName(*IncomingName))
		{
			return *It;
		}
		// Only the first start is remembered, while the loop goes on looking for the tag.
		FirstStart = FirstStart ? FirstStart : *It;
	}
	return FirstStart ? static_cast<AActor*>(FirstStart) : World->GetWorldSettings(false, false);
}

UClass* AGameModeBase::GetDefaultPawnClassForController(AController* InController)
{
	(void)InController;
	return *DefaultPawnClass;
}

APawn* AGameModeBase::SpawnDefaultPawnFor(AController* NewPlayer, AActor* StartSpot)
{
	// The pawn takes only the yaw of the start, so a tilted start does not tilt it.
	const FRotator StartRotation(0.0, StartSpot->GetActorRotation().Yaw, 0.0);
	return SpawnDefaultPawnAtTransform(NewPlayer, FTransform(StartRotation, StartSpot->GetActorLocation()));
}

APawn* AGameModeBase::SpawnDefaultPawnAtTransform(AController* NewPlayer, const FTransform& SpawnTransform)
{
	FActorSpawnParameters Params;
	Params.Instigator = GetInstigator();
	Params.ObjectFlags = RF_Transient;
	// The class is asked for per controller, so the choice of pawn is made in one place.
	UClass* PawnClass = GetDefaultPawnClassForController(NewPlayer);
	APawn* ResultPawn = GetWorld()->SpawnActor<APawn>(PawnClass, SpawnTransform, Params);
	// A failed spawn is logged here and passed on as null, which the callers check by looking at
	// the controller's pawn.
	if (!ResultPawn)
	{
		UE_LOG(LogGameMode, Warning, TEXT("SpawnDefaultPawnAtTransform: couldn't spawn pawn of class %s"),
			PawnClass ? *PawnClass->GetName() : TEXT("None"));
	}
	return ResultPawn;
}

void AGameModeBase::FinishRestartPlayer(AController* NewPlayer, const FRotator& StartRotation)
{
	// Possess has to come before the rotation is set: OnPossess turns the control rotation to that
	// of the pawn, which would overwrite the start's.
	NewPlayer->Possess(NewPlayer->GetPawn());
	if (NewPlayer->GetPawn())
	{
		NewPlayer->SetControlRotation(StartRotation);
	}
}
