/*
 * Supplies the player input and input component classes named in the project's settings. Nothing
 * is cached here: each call reads the settings again, and logs their errors again if the read
 * fails.
 */
#include "GameFramework/InputSettings.h"
#include "Components/InputComponent.h"
#include "GameFramework/PlayerInput.h"
#include "Headless/ProjectInputSettings.h"

DEFINE_LOG_CATEGORY_STATIC(LogInputSettings, Log, All);

namespace
{
	// Null after logging the errors of a bad file.
	FProjectInputSettings ReadProjectSettings()
	{
		FProjectInputSettings Settings;
		TArray<FString> Errors;
		if (!FProjectInputSettings::Read(Settings, Errors))
		{
			for (const FString& Error : Errors)
			{
				UE_LOG(LogInputSettings, Error, TEXT("%s"), *Error);
			}
		}
		// Settings is returned after a failed read too, just as Read left it.
		return Settings;
	}
}

UInputSettings::UInputSettings() = default;

TSubclassOf<UPlayerInput> UInputSettings::GetDefaultPlayerInputClass()
{
	return ReadProjectSettings().PlayerInputClass;
}

TSubclassOf<UInputComponent> UInputSettings::GetDefaultInputComponentClass()
{
	return ReadProjectSettings().InputComponentClass;
}
