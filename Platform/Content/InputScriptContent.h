#pragma once

#include "CoreMinimal.h"
#include "ContentInputEvent.h"
#include "ContentPlacedActor.h"
#include "Dom/JsonValue.h"

class FContentErrorList;
class UClass;

// Reads a level's "inputScript": its timed inputs and its steps, each field checked against the level's
// placed actors and the classes it names, every problem an error at its field.
struct FInputScriptContent
{
	// An actor class by a native path or a Blueprint's asset path; null, with the error added at Pointer.
	using FResolveActorClass = TFunction<UClass*(const FString& Path, const FString& Pointer)>;

	static void Read(const TArray<FJsonValue>& Values, const TArray<FContentPlacedActor>& Actors, const FResolveActorClass& ResolveActorClass,
		TArray<FContentInputEvent>& OutEvents, FContentErrorList& Errors);
};
