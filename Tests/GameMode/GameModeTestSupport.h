#pragma once

#include "ContentRegistry.h"
#include "CoreMinimal.h"
#include "Engine/BlueprintGeneratedClass.h"
#include "Misc/OutputDevice.h"
#include "Misc/OutputDeviceRedirector.h"
#include "UObject/Package.h"

// The asset path at which the game mode looks for the player's pawn class.
inline const TCHAR* const DefaultPawnAssetPath = TEXT("/Game/Backview/Blueprints/BP_BackviewCharacter");

// A Blueprint class deriving from Parent, as content would put at the asset path.
inline FContentRegistry::FPackageLoader BlueprintLoader(UClass* (*ParentClass)())
{
	return [ParentClass](UPackage& Package, FString& OutError) {
		(void)OutError;
		UBlueprintGeneratedClass::Create(&Package, FName(TEXT("BP_BackviewCharacter_C")), ParentClass());
		return true;
	};
}

// Counts the log lines that name the default pawn's asset path, from static initialisation on.
class FPawnLookupLog : public FOutputDevice
{
public:
	FPawnLookupLog() { GLog->AddOutputDevice(this); }

	void Serialize(const TCHAR* Message, ELogVerbosity::Type Verbosity, const FName& Category) override
	{
		(void)Verbosity;
		(void)Category;
		if (FString(Message).Contains(TEXT("BP_BackviewCharacter")))
		{
			Lines.Add(Message);
		}
	}

	TArray<FString> Lines;
};
