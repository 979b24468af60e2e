#pragma once

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"

class UInputComponent;
class UPlayerInput;

// What the project's Config/DefaultInput.ini (in FPaths::ProjectConfigDir) says of the input classes, read as
// UInputSettings reads it; the headless game reads it before play so that a bad file stops the play.
struct ENGINE_API FProjectInputSettings
{
	static const TCHAR* const Section;

	// The engine's UPlayerInput and UInputComponent where the file, or its key, is missing.
	TSubclassOf<UPlayerInput> PlayerInputClass;
	TSubclassOf<UInputComponent> InputComponentClass;

	// Empty while no project file is set.
	static FString GetFilename();
	// False, with every error (each naming the file and its line or key), for a bad file; neither class is
	// given then.
	static bool Read(FProjectInputSettings& OutSettings, TArray<FString>& OutErrors);
};
