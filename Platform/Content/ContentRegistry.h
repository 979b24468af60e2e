#pragma once

#include "CoreMinimal.h"

class UPackage;

// The content stand-in's asset registry: for each content package path ("/Game/Backview/Blueprints/
// BP_BackviewCharacter"), the loader that makes the package's objects. Installed as the object system's
// package loader, so StaticLoadObject and LoadClass bring a package into memory the first time one of its
// objects is asked for, constructors of class default objects included.
class FContentRegistry
{
public:
	// Makes the package's objects in it (e.g. a Blueprint class from UBlueprintGeneratedClass::Create).
	// False, with the reason, if the package cannot be loaded.
	using FPackageLoader = TFunction<bool(UPackage& Package, FString& OutError)>;

	static FContentRegistry& Get();

	FContentRegistry(const FContentRegistry&) = delete;
	FContentRegistry& operator=(const FContentRegistry&) = delete;

	// False (and an error in the log) for a path that is not a content path or is registered already.
	bool RegisterPackage(const FString& PackagePath, FPackageLoader Loader);
	// Forgets a package, so that its path can be registered again; what it loaded is collected, so nothing
	// may still refer to it. False (and an error in the log) for a package that is not registered or is loading.
	bool UnregisterPackage(const FString& PackagePath);
	bool IsRegistered(const FString& PackagePath) const;
	bool IsLoaded(const FString& PackagePath) const;
	// Whether the package's load failed; it is not tried again.
	bool HasFailed(const FString& PackagePath) const;
	TArray<FString> GetRegisteredPackages() const;

	// Loads a registered package once; later calls return it again. A package that is being loaded (its
	// loader asked for its own objects) is returned as it is. Null for a failed load (logged once, not
	// retried), whose objects are collected with the package; a path that is not registered is only looked
	// for in memory.
	UPackage* LoadPackage(const FString& PackagePath);

private:
	FContentRegistry();

	// Collects the package and every object in it.
	static void DiscardPackage(UPackage& Package);

	enum class EState : uint8
	{
		Registered,
		Loading,
		Loaded,
		Failed,
	};
	struct FEntry
	{
		FPackageLoader Loader;
		EState State = EState::Registered;
		UPackage* Package = nullptr;
	};

	// Case-insensitive, as package names are.
	TMap<FString, FEntry> Entries;
};

// Registers a package's loader during static initialisation, before the engine makes its class default
// objects (whose constructors may load it).
struct FContentPackageRegistrant
{
	FContentPackageRegistrant(const TCHAR* PackagePath, FContentRegistry::FPackageLoader Loader);
};
