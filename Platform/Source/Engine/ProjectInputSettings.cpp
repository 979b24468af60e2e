/*
 * Reads from the project's DefaultInput.ini which player input and input component classes to use.
 * Read sets the engine's classes first, then ReadClass looks up each key and reports problems as
 * text in OutErrors. A missing project path or file is no error. One bad entry fails the whole
 * read and leaves both classes null.
 */
#include "Headless/ProjectInputSettings.h"
#include "Components/InputComponent.h"
#include "GameFramework/PlayerInput.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"
#include "UObject/UObjectGlobals.h"
#include <filesystem>

const TCHAR* const FProjectInputSettings::Section = TEXT("/Script/Engine.InputSettings");

namespace
{
	// The class the key names, a subclass of Base; the engine's class when the key is missing or empty.
	UClass* ReadClass(const FConfigFile& Config, const FString& Filename, const TCHAR* Key, UClass* Base, const TCHAR* What,
		TArray<FString>& OutErrors)
	{
		FString Path;
		if (!Config.GetString(FProjectInputSettings::Section, Key, Path) || Path.IsEmpty())
		{
			return Base;
		}
		const auto Error = [&](const FString& Reason) {
			OutErrors.Add(FString::Printf(TEXT("%s: [%s] %s: %s"), *Filename, FProjectInputSettings::Section, Key, *Reason));
			return nullptr;
		};
		// The cast turns a loaded object that is no UClass into null, which the check below
		// reports together with a failed load.
		UClass* Class = dynamic_cast<UClass*>(StaticLoadObject(UClass::StaticClass(), nullptr, *Path, nullptr, LOAD_NoWarn));
		if (!Class)
		{
			return Error(FString::Printf(TEXT("no %s class '%s'"), What, *Path));
		}
		if (!Class->IsChildOf(Base))
		{
			return Error(FString::Printf(TEXT("'%s' is not a %s class (a %s%s)"), *Path, What, *Base->GetPrefixCPP(), *Base->GetName()));
		}
		if (Class->HasAnyClassFlags(CLASS_Abstract))
		{
			return Error(FString::Printf(TEXT("'%s' is abstract"), *Path));
		}
		return Class;
	}
}

FString FProjectInputSettings::GetFilename()
{
	return FPaths::IsProjectFilePathSet() ? FPaths::ProjectConfigDir() + TEXT("DefaultInput.ini") : FString();
}

bool FProjectInputSettings::Read(FProjectInputSettings& OutSettings, TArray<FString>& OutErrors)
{
	OutSettings.PlayerInputClass = UPlayerInput::StaticClass();
	OutSettings.InputComponentClass = UInputComponent::StaticClass();
	const FString Filename = GetFilename();
	// With an error_code the file check does not throw; a check that fails counts as a missing
	// file.
	std::error_code Error;
	if (Filename.IsEmpty() || !std::filesystem::exists(TCHAR_TO_UTF8(*Filename), Error))
	{
		return true;
	}
	// OutErrors may already hold the caller's entries, so only growth counts as failure: 2 before
	// and 3 after fails, 2 and 2 succeeds.
	const int32 ErrorsBefore = OutErrors.Num();
	FConfigFile Config;
	Config.Read(Filename, OutErrors);
	OutSettings.PlayerInputClass = ReadClass(Config, Filename, TEXT("DefaultPlayerInputClass"), UPlayerInput::StaticClass(), TEXT("player input"), OutErrors);
	OutSettings.InputComponentClass =
		ReadClass(Config, Filename, TEXT("DefaultInputComponentClass"), UInputComponent::StaticClass(), TEXT("input component"), OutErrors);
	if (OutErrors.Num() != ErrorsBefore)
	{
		OutSettings.PlayerInputClass = nullptr;
		OutSettings.InputComponentClass = nullptr;
		return false;
	}
	return true;
}
