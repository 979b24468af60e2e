/*
 * Finds objects and classes by path and loads their package when they are not yet in memory.
 * StaticLoadObject looks first, calls LoadPackage on a miss and then looks again; StaticLoadClass
 * adds a base class check to its result. One hook, shared by all loads, does the loading, and
 * while none is set LoadPackage only finds a package that already exists.
 */
#include "UObject/UObjectGlobals.h"
#include "UObject/Package.h"

DEFINE_LOG_CATEGORY(LogUObjectGlobals);

namespace
{
	// A function-local static is built on first use, so the hook can be set even during static
	// initialisation elsewhere.
	FLoadPackageHook& LoadPackageHook()
	{
		static FLoadPackageHook Hook;
		return Hook;
	}

	// "/Game/Path/Asset.Object:Sub" -> "/Game/Path/Asset"; "/Game/Path/Asset" -> itself.
	FString PackageNameOf(const FString& ObjectPath)
	{
		FString PackageName = ObjectPath;
		FString Rest;
		ObjectPath.Split(TEXT("."), &PackageName, &Rest);
		return PackageName;
	}

	// A path naming only a package means the object named as the package, as the engine reads it.
	FString WithObjectName(const FString& Path)
	{
		// '/Game/Props/Box' becomes '/Game/Props/Box.Box'; '/Game/Props/' has no last name and
		// stays as it is.
		if (Path.Contains(TEXT(".")) || !Path.StartsWith(TEXT("/")))
		{
			return Path;
		}
		FString Directory;
		FString AssetName;
		return Path.Split(TEXT("/"), &Directory, &AssetName, ESearchCase::IgnoreCase, ESearchDir::FromEnd) && !AssetName.IsEmpty()
			? Path + TEXT(".") + AssetName
			: Path;
	}
}

void SetLoadPackageHook(FLoadPackageHook InHook)
{
	LoadPackageHook() = MoveTemp(InHook);
}

UPackage* LoadPackage(UPackage* InOuter, const TCHAR* InLongPackageName, uint32 LoadFlags)
{
	(void)InOuter;
	(void)LoadFlags;
	const FString PackageName(InLongPackageName);
	if (const FLoadPackageHook& Hook = LoadPackageHook())
	{
		return Hook(PackageName);
	}
	return FindPackage(nullptr, *PackageName);
}

UObject* StaticLoadObject(UClass* Class, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename, uint32 LoadFlags)
{
	(void)Filename;
	// With an outer, Name is relative to it, so it is not expanded and the package is taken from
	// the outer.
	const FString Path = InOuter ? FString(Name) : WithObjectName(FString(Name));
	UObject* Found = StaticFindObject(Class, InOuter, *Path);
	if (!Found)
	{
		const FString PackageName = InOuter ? InOuter->GetOutermost()->GetName() : PackageNameOf(Path);
		if (LoadPackage(nullptr, *PackageName, LoadFlags))
		{
			Found = StaticFindObject(Class, InOuter, *Path);
		}
	}
	if (!Found && (LoadFlags & (LOAD_NoWarn | LOAD_Quiet)) == 0)
	{
		UE_LOG(LogUObjectGlobals, Warning, TEXT("Failed to find object '%s %s'"), Class ? *Class->GetName() : TEXT("Object"), *Path);
	}
	return Found;
}

UClass* StaticLoadClass(UClass* BaseClass, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename, uint32 LoadFlags)
{
	UClass* Class = static_cast<UClass*>(StaticLoadObject(UClass::StaticClass(), InOuter, Name, Filename, LoadFlags));
	if (Class && BaseClass && !Class->IsChildOf(BaseClass))
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("LoadClass: %s is not a child class of %s"), *Class->GetPathName(), *BaseClass->GetPathName());
		return nullptr;
	}
	return Class;
}
