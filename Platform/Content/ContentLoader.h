#pragma once

#include "CoreMinimal.h"
#include "ContentError.h"
#include <string>

class FContentErrorList;
class UClass;
class UContentLevel;
class UObject;
class UPackage;

// Loads the project's content: JSON files in a folder mounted under "/Game/", one package per file
// ("Content/Maps/Arena.json" is "/Game/Maps/Arena"), each made when first asked for through the asset
// registry, so StaticLoadObject, LoadClass and the class finders reach it too. A file's "kind" says what it
// makes: a Blueprint class, a widget class with its layout, a montage, a sound, a particle system, a static
// or skeletal mesh, an input action, an input mapping context, or a level.
//
// A load keeps nothing of a file with any error: the errors (all of them, each naming its file, JSON pointer
// and reason) are logged and kept for the caller, and what the load made is collected with its package.
class FContentLoader
{
public:
	static FContentLoader& Get();

	FContentLoader(const FContentLoader&) = delete;
	FContentLoader& operator=(const FContentLoader&) = delete;

	// Registers every .json file under ContentFolder as a package under MountPoint ("/Game/"); loads nothing.
	// Works before engine start-up, when class default object constructors look content up.
	bool Mount(const FString& MountPoint, const FString& ContentFolder, TArray<FContentError>& OutErrors);

	// The package, loaded if it is not yet ("/Game/Backview/Blueprints/BP_BackviewCharacter"); null with the
	// errors of the load (including those of the packages it needed) if it failed, now or before.
	UPackage* LoadPackage(const FString& PackagePath, TArray<FContentError>& OutErrors);

	// Registers a package whose file's text is given rather than read (generated content, the fuzz target) and
	// loads it as LoadPackage does; Filename names it in errors. Refused if the package is mounted already.
	UPackage* LoadPackageFromText(const FString& PackagePath, const FString& Filename, const std::string& Text, TArray<FContentError>& OutErrors);
	// Forgets a mounted package and its failed load, if any; what it loaded is collected, so nothing may still
	// refer to it. False for a package that is not mounted or is loading.
	bool Unmount(const FString& PackagePath);

	// The level of a package ("/Game/Maps/Arena" or "/Game/Maps/Arena.Arena"), loaded if need be.
	UContentLevel* LoadLevel(const FString& LevelPath, TArray<FContentError>& OutErrors);

	// The errors of a package's failed load; null if it has not failed.
	const TArray<FContentError>* FindLoadErrors(const FString& PackagePath) const;
	// The file a package loads from; empty for a package of no mounted file.
	FString GetFilename(const FString& PackagePath) const;

	// For the kinds' readers: whether a package is being loaded further up, i.e. a reference to it is a cycle.
	bool IsLoading(const FString& PackagePath) const;
	// "/Game/A -> /Game/B -> /Game/A": the loads from PackagePath to the innermost one.
	FString DescribeLoadChain(const FString& PackagePath) const;
	// Loads an asset a file refers to (an object path, or a package path meaning its object of the same
	// name); null with an error at Pointer if there is no such object of the class or its package failed.
	UObject* LoadReferencedAsset(const FString& ObjectPath, UClass* Class, const FString& Pointer, FContentErrorList& Errors);

private:
	FContentLoader() = default;

	bool LoadRegisteredPackage(UPackage& Package, const FString& Filename, FString& OutError);
	void LoadFile(UPackage& Package, const FString& Filename, FContentErrorList& Errors);

	struct FActiveLoad
	{
		FString PackagePath;
		FContentErrorList* Errors;
	};

	// Case-insensitive, as package names are.
	TMap<FString, FString> Filenames;
	// The texts of the packages LoadPackageFromText is loading, read in place of their files.
	TMap<FString, const std::string*> InMemoryTexts;
	TMap<FString, TArray<FContentError>> FailedLoads;
	TArray<FActiveLoad> ActiveLoads;
};
