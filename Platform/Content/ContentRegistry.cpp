/*
 * Keeps a loader for each content package path and runs it when the package is first asked for.
 * The constructor installs LoadPackage as the object system's hook, so lookups by path arrive
 * there. An entry goes from Registered to Loading and then to Loaded or Failed, and never back;
 * only unregistering and registering again gives a path a fresh start. A failed load and an
 * unregistered package both end in DiscardPackage.
 */
#include "ContentRegistry.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UObjectIterator.h"

DEFINE_LOG_CATEGORY_STATIC(LogContent, Log, All);

FContentRegistry& FContentRegistry::Get()
{
	// Made on first use, so registrants in other source files can call Get during static
	// initialisation in whatever order they run.
	static FContentRegistry Instance;
	return Instance;
}

FContentRegistry::FContentRegistry()
{
	SetLoadPackageHook([this](const FString& LongPackageName) { return LoadPackage(LongPackageName); });
}

bool FContentRegistry::RegisterPackage(const FString& PackagePath, FPackageLoader Loader)
{
	// A dot would make it the path of an object in a package, as in "/Game/A.A".
	if (!PackagePath.StartsWith(TEXT("/Game/")) || PackagePath.Contains(TEXT(".")) || !Loader)
	{
		UE_LOG(LogContent, Error, TEXT("Cannot register '%s': a content package is a path under /Game/ with a loader"), *PackagePath);
		return false;
	}
	if (Entries.Contains(PackagePath))
	{
		UE_LOG(LogContent, Error, TEXT("Cannot register '%s': the package is registered already"), *PackagePath);
		return false;
	}
	FEntry Entry;
	Entry.Loader = MoveTemp(Loader);
	Entries.Add(PackagePath, MoveTemp(Entry));
	return true;
}

bool FContentRegistry::UnregisterPackage(const FString& PackagePath)
{
	const FEntry* Entry = Entries.Find(PackagePath);
	// An entry that is loading has to stay: LoadPackage finds it again after its loader returns
	// and uses it without a null check.
	if (!Entry || Entry->State == EState::Loading)
	{
		UE_LOG(LogContent, Error, TEXT("Cannot unregister '%s': the package is %s"), *PackagePath, Entry ? TEXT("loading") : TEXT("not registered"));
		return false;
	}
	// Copied out first, because Remove destroys the entry that Entry points to.
	UPackage* Package = Entry->Package;
	Entries.Remove(PackagePath);
	if (Package)
	{
		DiscardPackage(*Package);
	}
	return true;
}

bool FContentRegistry::IsRegistered(const FString& PackagePath) const
{
	return Entries.Contains(PackagePath);
}

bool FContentRegistry::IsLoaded(const FString& PackagePath) const
{
	const FEntry* Entry = Entries.Find(PackagePath);
	return Entry && Entry->State == EState::Loaded;
}

bool FContentRegistry::HasFailed(const FString& PackagePath) const
{
	const FEntry* Entry = Entries.Find(PackagePath);
	return Entry && Entry->State == EState::Failed;
}

TArray<FString> FContentRegistry::GetRegisteredPackages() const
{
	TArray<FString> Paths;
	for (const TPair<FString, FEntry>& Pair : Entries)
	{
		Paths.Add(Pair.Key);
	}
	return Paths;
}

UPackage* FContentRegistry::LoadPackage(const FString& PackagePath)
{
	FEntry* Entry = Entries.Find(PackagePath);
	if (!Entry)
	{
		return FindPackage(nullptr, *PackagePath);
	}
	switch (Entry->State)
	{
	case EState::Loading:
	case EState::Loaded:
		return Entry->Package;
	case EState::Failed:
		return nullptr;
	case EState::Registered:
		break;
	}
	UPackage* Package = CreatePackage(*PackagePath);
	// Set before the loader runs, so a nested request for this path returns the unfinished package
	// instead of running the loader again.
	Entry->State = EState::Loading;
	Entry->Package = Package;
	// The loader may register or load other packages: the entry must be found again afterwards.
	const FPackageLoader Loader = Entry->Loader;
	FString Error;
	const bool bLoaded = Loader(*Package, Error);
	// The old pointer may dangle if the map has grown. The entry itself is still there, since
	// UnregisterPackage refuses one that is loading.
	Entry = Entries.Find(PackagePath);
	if (bLoaded)
	{
		Entry->State = EState::Loaded;
		return Package;
	}
	UE_LOG(LogContent, Error, TEXT("Failed to load package '%s': %s"), *PackagePath, *Error);
	Entry->State = EState::Failed;
	// Cleared so that a later UnregisterPackage does not discard a package that is already
	// collected.
	Entry->Package = nullptr;
	// What the loader made before it failed is not part of the game: it goes with its package, so that
	// nothing of it can be found afterwards.
	DiscardPackage(*Package);
	return nullptr;
}

void FContentRegistry::DiscardPackage(UPackage& Package)
{
	for (TObjectIterator<UObject> It; It; ++It)
	{
		if (It->IsInOuter(&Package))
		{
			It->MarkAsGarbage();
		}
	}
	Package.MarkAsGarbage();
	CollectGarbage();
}

FContentPackageRegistrant::FContentPackageRegistrant(const TCHAR* PackagePath, FContentRegistry::FPackageLoader Loader)
{
	FContentRegistry::Get().RegisterPackage(FString(PackagePath), MoveTemp(Loader));
}
