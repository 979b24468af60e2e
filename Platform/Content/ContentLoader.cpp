/*
 * Maps JSON files to packages and builds a package's objects when it is asked for. Mount only
 * registers a callback per file with the content registry; the load itself runs in
 * LoadRegisteredPackage, which reads the file through LoadFile and hands it to the reader for its
 * kind. LoadReferencedAsset may start another load inside the first, so ActiveLoads is a stack of
 * the loads in progress. An error in a load fails it, is kept in FailedLoads by package path, and
 * is passed to the load that needed it. Filenames records the registered packages, and LoadPackage
 * refuses a path that is not there.
 */
#include "ContentLoader.h"
#include "AnimMontageContent.h"
#include "BlueprintContent.h"
#include "ContentAsset.h"
#include "ContentErrorList.h"
#include "ContentJsonReader.h"
#include "ContentLevel.h"
#include "ContentObjectReader.h"
#include "ContentRegistry.h"
#include "InputActionContent.h"
#include "InputMappingContextContent.h"
#include "LevelContent.h"
#include "PropertyAssetContent.h"
#include "WidgetBlueprintContent.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace
{
	// "/Game/Path/Asset.Object" -> "/Game/Path/Asset" and "Object"; "/Game/Path/Asset" -> itself and "Asset".
	void SplitObjectPath(const FString& ObjectPath, FString& OutPackage, FString& OutObject)
	{
		if (!ObjectPath.Split(TEXT("."), &OutPackage, &OutObject))
		{
			OutPackage = ObjectPath;
			FString Directory;
			ObjectPath.Split(TEXT("/"), &Directory, &OutObject, ESearchCase::IgnoreCase, ESearchDir::FromEnd);
		}
	}

	FString AssetNameOf(const FString& PackagePath)
	{
		FString Directory;
		FString Name;
		return PackagePath.Split(TEXT("/"), &Directory, &Name, ESearchCase::IgnoreCase, ESearchDir::FromEnd) ? Name : PackagePath;
	}
}

FContentLoader& FContentLoader::Get()
{
	static FContentLoader Instance;
	return Instance;
}

bool FContentLoader::Mount(const FString& MountPoint, const FString& ContentFolder, TArray<FContentError>& OutErrors)
{
	const int32 ErrorsBefore = OutErrors.Num();
	// The closing slash matters because the package path is a plain concatenation: "/Game/" and
	// "Maps/Arena" give "/Game/Maps/Arena".
	if (!MountPoint.StartsWith(TEXT("/Game/")) || !MountPoint.EndsWith(TEXT("/")))
	{
		OutErrors.Add(FContentError{ContentFolder, FString(), FString::Printf(TEXT("cannot mount at '%s': a mount point is a folder under /Game/"), *MountPoint)});
		return false;
	}
	namespace fs = std::filesystem;
	const fs::path Root(TCHAR_TO_UTF8(*ContentFolder));
	std::error_code Error;
	if (!fs::is_directory(Root, Error))
	{
		OutErrors.Add(FContentError{ContentFolder, FString(), TEXT("no such content folder")});
		return false;
	}
	// In name order, so that mounting registers the same packages in the same order everywhere.
	std::vector<fs::path> Files;
	for (fs::recursive_directory_iterator It(Root, Error), End; !Error && It != End; It.increment(Error))
	{
		if (It->is_regular_file(Error) && It->path().extension() == ".json")
		{
			Files.push_back(It->path());
		}
	}
	// A listing error, like a refused file below, does not stop the rest: the other files found
	// are still registered, and Mount returns false.
	if (Error)
	{
		OutErrors.Add(FContentError{ContentFolder, FString(), FString::Printf(TEXT("cannot list the folder: %s"), UTF8_TO_TCHAR(Error.message().c_str()))});
	}
	std::sort(Files.begin(), Files.end());
	for (const fs::path& File : Files)
	{
		const FString Filename = ContentFolder / FString(UTF8_TO_TCHAR(fs::relative(File, Root).generic_string().c_str()));
		// generic_string writes forward slashes on every platform, as package paths need.
		const FString Relative(UTF8_TO_TCHAR(fs::relative(File, Root).replace_extension().generic_string().c_str()));
		const FString PackagePath = MountPoint + Relative;
		if (Filenames.Contains(PackagePath))
		{
			OutErrors.Add(FContentError{Filename, FString(), FString::Printf(TEXT("the package '%s' is mounted already from '%s'"), *PackagePath,
																  **Filenames.Find(PackagePath))});
			continue;
		}
		// The callback runs later, when the package is asked for, so it holds its own copy of
		// Filename; it can keep this because the loader is a static instance.
		const bool bRegistered = FContentRegistry::Get().RegisterPackage(PackagePath,
			[this, Filename](UPackage& Package, FString& OutError) { return LoadRegisteredPackage(Package, Filename, OutError); });
		if (!bRegistered)
		{
			OutErrors.Add(FContentError{Filename, FString(), FString::Printf(TEXT("cannot be the package '%s'"), *PackagePath)});
			continue;
		}
		// Recorded only once the registry has accepted the package, so a refused path is not
		// reported as mounted.
		Filenames.Add(PackagePath, Filename);
	}
	return OutErrors.Num() == ErrorsBefore;
}

UPackage* FContentLoader::LoadPackage(const FString& PackagePath, TArray<FContentError>& OutErrors)
{
	if (!Filenames.Contains(PackagePath))
	{
		OutErrors.Add(FContentError{PackagePath, FString(), TEXT("no content file is mounted for this package")});
		return nullptr;
	}
	UPackage* Package = FContentRegistry::Get().LoadPackage(PackagePath);
	if (!Package)
	{
		// The registry's result says only that the load failed; the reasons are in FailedLoads,
		// which also answers for a load that failed earlier.
		if (const TArray<FContentError>* Errors = FailedLoads.Find(PackagePath))
		{
			OutErrors.Append(*Errors);
		}
	}
	return Package;
}

UPackage* FContentLoader::LoadPackageFromText(const FString& PackagePath, const FString& Filename, const std::string& Text, TArray<FContentError>& OutErrors)
{
	if (const FString* Mounted = Filenames.Find(PackagePath))
	{
		OutErrors.Add(FContentError{Filename, FString(), FString::Printf(TEXT("the package '%s' is mounted already from '%s'"), *PackagePath, **Mounted)});
		return nullptr;
	}
	const bool bRegistered = FContentRegistry::Get().RegisterPackage(PackagePath,
		[this, Filename](UPackage& Package, FString& OutError) { return LoadRegisteredPackage(Package, Filename, OutError); });
	if (!bRegistered)
	{
		OutErrors.Add(FContentError{Filename, FString(), FString::Printf(TEXT("cannot be the package '%s'"), *PackagePath)});
		return nullptr;
	}
	Filenames.Add(PackagePath, Filename);
	// Only the address of the text is stored: LoadFile reads it during the call below, and the
	// entry is removed before returning, so the caller's string need not live longer. Filenames
	// keeps the package even if the load fails, so a second call with this path is refused until
	// Unmount.
	InMemoryTexts.Add(PackagePath, &Text);
	UPackage* Package = LoadPackage(PackagePath, OutErrors);
	InMemoryTexts.Remove(PackagePath);
	return Package;
}

bool FContentLoader::Unmount(const FString& PackagePath)
{
	// The registry is asked before anything is erased, so a refusal leaves the loader's records as
	// they were.
	if (!Filenames.Contains(PackagePath) || !FContentRegistry::Get().UnregisterPackage(PackagePath))
	{
		return false;
	}
	Filenames.Remove(PackagePath);
	// Otherwise a package mounted later at the same path would show the old errors.
	FailedLoads.Remove(PackagePath);
	return true;
}

UContentLevel* FContentLoader::LoadLevel(const FString& LevelPath, TArray<FContentError>& OutErrors)
{
	FString PackagePath;
	FString ObjectName;
	SplitObjectPath(LevelPath, PackagePath, ObjectName);
	UPackage* Package = LoadPackage(PackagePath, OutErrors);
	if (!Package)
	{
		return nullptr;
	}
	// Null both when no object has that name and when it is of another class, hence one message
	// for both.
	UContentLevel* Level = FindObject<UContentLevel>(Package, *ObjectName);
	if (!Level)
	{
		OutErrors.Add(FContentError{GetFilename(PackagePath), FString(), FString::Printf(TEXT("'%s' is no level"), *LevelPath)});
	}
	return Level;
}

const TArray<FContentError>* FContentLoader::FindLoadErrors(const FString& PackagePath) const
{
	return FailedLoads.Find(PackagePath);
}

FString FContentLoader::GetFilename(const FString& PackagePath) const
{
	const FString* Filename = Filenames.Find(PackagePath);
	return Filename ? *Filename : FString();
}

bool FContentLoader::IsLoading(const FString& PackagePath) const
{
	return ActiveLoads.ContainsByPredicate([&PackagePath](const FActiveLoad& Load) { return Load.PackagePath == PackagePath; });
}

FString FContentLoader::DescribeLoadChain(const FString& PackagePath) const
{
	TArray<FString> Chain;
	for (const FActiveLoad& Load : ActiveLoads)
	{
		// Once PackagePath is found, every later load is taken too. With X, A and B loading,
		// asking for A gives "A -> B -> A"; X is left out.
		if (!Chain.IsEmpty() || Load.PackagePath == PackagePath)
		{
			Chain.Add(Load.PackagePath);
		}
	}
	Chain.Add(PackagePath);
	return FString::Join(Chain, TEXT(" -> "));
}

UObject* FContentLoader::LoadReferencedAsset(const FString& ObjectPath, UClass* Class, const FString& Pointer, FContentErrorList& Errors)
{
	FString PackagePath;
	FString ObjectName;
	SplitObjectPath(ObjectPath, PackagePath, ObjectName);
	const FString FullPath = PackagePath + TEXT(".") + ObjectName;
	// Asks for any UObject, so that an object of the wrong class can be told from a missing one
	// below.
	UObject* Object = StaticLoadObject(UObject::StaticClass(), nullptr, *FullPath, nullptr, LOAD_NoWarn);
	if (!Object)
	{
		Errors.Add(Pointer, FailedLoads.Contains(PackagePath) ? FString::Printf(TEXT("'%s' failed to load"), *ObjectPath)
															  : FString::Printf(TEXT("no such asset: '%s'"), *ObjectPath));
		return nullptr;
	}
	if (Class && !Object->IsA(Class))
	{
		Errors.Add(Pointer, FString::Printf(TEXT("wrong class: '%s' is a %s%s, not a %s%s"), *ObjectPath, *Object->GetClass()->GetPrefixCPP(),
								*Object->GetClass()->GetName(), *Class->GetPrefixCPP(), *Class->GetName()));
		return nullptr;
	}
	return Object;
}

bool FContentLoader::LoadRegisteredPackage(UPackage& Package, const FString& Filename, FString& OutError)
{
	const FString PackagePath = Package.GetName();
	FContentErrorList Errors(Filename);
	// The stack holds the address of the local Errors, so the entry must be popped before this
	// function returns. Nested loads add and pop their own entries, so the Pop below removes this
	// one.
	ActiveLoads.Add(FActiveLoad{PackagePath, &Errors});
	LoadFile(Package, Filename, Errors);
	ActiveLoads.Pop();
	if (Errors.IsEmpty())
	{
		return true;
	}
	FailedLoads.Add(PackagePath, Errors.Get());
	// The load that needed this one fails with it, and reports why.
	if (!ActiveLoads.IsEmpty())
	{
		// After the Pop, Last is the load that was running when this one began. It then fails in
		// turn and passes the list on: if A needs B and B needs C, an error in C reaches B and
		// then A.
		ActiveLoads.Last().Errors->Append(Errors.Get());
	}
	TArray<FString> Lines;
	for (const FContentError& Error : Errors.Get())
	{
		Lines.Add(Error.ToString());
	}
	OutError = FString::Printf(TEXT("%d error(s)\n"), Errors.Num()) + FString::Join(Lines, TEXT("\n"));
	return false;
}

void FContentLoader::LoadFile(UPackage& Package, const FString& Filename, FContentErrorList& Errors)
{
	FJsonValue Document;
	// A found entry is a pointer to the stored pointer, hence the double dereference.
	const std::string* const* Text = InMemoryTexts.Find(Package.GetName());
	if (!(Text ? FContentJsonReader::Parse(**Text, Document, Errors) : FContentJsonReader::ReadFile(Filename, Document, Errors)))
	{
		return;
	}
	const FJsonObject* Root = Document.TryGetObject();
	if (!Root)
	{
		Errors.Add(FString(), FContentObjectReader::WrongType(TEXT("an object"), Document));
		return;
	}
	FContentObjectReader Reader(*Root, FString(), Errors);
	FString Kind;
	int64 Version = 0;
	const bool bHasKind = Reader.ReadString(TEXT("kind"), Kind);
	const bool bHasVersion = Reader.ReadInteger(TEXT("version"), Version);
	// Both fields are read before this test, so a file that lacks both gets both errors.
	if (!bHasKind || !bHasVersion)
	{
		return;
	}
	if (Version != 1)
	{
		Errors.Add(TEXT("/version"), FString::Printf(TEXT("unsupported version %lld: this loader reads version 1"), static_cast<long long>(Version)));
		return;
	}
	const FContentAsset Asset{Package, AssetNameOf(Package.GetName()), Reader, Errors};
	// Case matters, unlike with FString's own ==: "blueprint" does not match "Blueprint".
	const auto IsKind = [&Kind](const TCHAR* Name) { return Kind.Equals(Name, ESearchCase::CaseSensitive); };
	if (IsKind(TEXT("Blueprint")))
	{
		FBlueprintContent::Load(Asset);
	}
	else if (IsKind(TEXT("WidgetBlueprint")))
	{
		FWidgetBlueprintContent::Load(Asset);
	}
	else if (IsKind(TEXT("AnimMontage")))
	{
		FAnimMontageContent::Load(Asset);
	}
	else if (FPropertyAssetContent::IsKind(Kind))
	{
		FPropertyAssetContent::Load(Asset, Kind);
	}
	else if (IsKind(TEXT("InputAction")))
	{
		FInputActionContent::Load(Asset);
	}
	else if (IsKind(TEXT("InputMappingContext")))
	{
		FInputMappingContextContent::Load(Asset);
	}
	else if (IsKind(TEXT("Level")))
	{
		FLevelContent::Load(Asset);
	}
	else
	{
		// Apart from the property asset kinds, this list is written by hand beside the branches
		// above, so a new kind needs an entry in both.
		TArray<FString> Kinds{TEXT("Blueprint"), TEXT("WidgetBlueprint"), TEXT("AnimMontage")};
		Kinds.Append(FPropertyAssetContent::GetKinds());
		Kinds.Append(TArray<FString>{TEXT("InputAction"), TEXT("InputMappingContext"), TEXT("Level")});
		Errors.Add(TEXT("/kind"), FString::Printf(TEXT("unknown kind '%s' (kinds: %s)"), *Kind, *FString::Join(Kinds, TEXT(", "))));
	}
}
