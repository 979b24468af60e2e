#pragma once

#include "CoreMinimal.h"
#include "ContentError.h"
#include "ContentInputEvent.h"
#include "ContentPlacedActor.h"
#include "UObject/Object.h"
#include "Templates/SubclassOf.h"
#include "ContentLevel.generated.h"

class AGameModeBase;
class UWorld;

// A level as content describes it, the object of a "Level" file's package ("/Game/Maps/Arena.Arena"): what
// play start spawns into a world, the game mode it asks for, where the player starts and the input script.
// Everything in it was checked when it loaded.
UCLASS()
class CONTENT_API UContentLevel : public UObject
{
	GENERATED_BODY()

public:
	UContentLevel();

	// The world settings' game mode; null for the project's default.
	UPROPERTY()
	TSubclassOf<AGameModeBase> GameModeOverride;

	bool bHasPlayerStart = false;
	FTransform PlayerStart;

	TArray<FContentPlacedActor> PlacedActors;
	TArray<FContentInputEvent> InputScript;

	// The file it was loaded from, for errors at spawn.
	FString Filename;

	// Spawns the placed actors into the world, sets their instance properties and then their references to
	// each other. All or nothing: on any error (a name the world has already), nothing stays spawned.
	bool SpawnPlacedActors(UWorld& World, TArray<FContentError>& OutErrors) const;
	// SpawnPlacedActors as play start calls it; errors are logged.
	TFunction<void(UWorld&)> MakePlacedActorSpawner() const;
};
