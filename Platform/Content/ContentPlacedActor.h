#pragma once

#include "CoreMinimal.h"
#include "Dom/JsonObject.h"
#include "Templates/SubclassOf.h"

class AActor;

// One actor a level places: its class, name and transform, its instance properties by reflected name and
// its references to other placed actors by their names ({"PatrolTarget": "PatrolPoint1"}).
struct FContentPlacedActor
{
	FName Name;
	TSubclassOf<AActor> Class;
	FTransform Transform;
	// Whether the file gives any of the transform: an actor without a root component cannot be placed.
	bool bHasTransform = false;
	FJsonObject Properties;
	FJsonObject References;
	// The actor's place in the file, for errors at spawn: "/actors/2".
	FString Pointer;
};
