#pragma once

#include "UObject/Object.h"
#include "UObject/Class.h"
#include "UObject/Package.h"

class UPackage;

struct FStaticConstructObjectParameters
{
	const UClass* Class = nullptr;
	UObject* Outer = nullptr;
	FName Name;
	EObjectFlags SetFlags = RF_NoFlags;
	// The object whose property values the new object starts from; for a Blueprint-class object, its class's
	// default object if null.
	UObject* Template = nullptr;

	explicit FStaticConstructObjectParameters(const UClass* InClass)
		: Class(InClass)
	{
	}
};

COREUOBJECT_API UObject* StaticConstructObject_Internal(const FStaticConstructObjectParameters& Params);
COREUOBJECT_API FName MakeUniqueObjectName(UObject* Outer, const UClass* Class, FName BaseName = NAME_None);
COREUOBJECT_API UObject* StaticFindObjectFast(UClass* Class, UObject* Outer, FName Name);
// Finds an object by outer and name, or by a full path ("/Script/Mossgrave.BaseCharacter") with a null outer.
COREUOBJECT_API UObject* StaticFindObject(UClass* Class, UObject* Outer, const TCHAR* Name);
COREUOBJECT_API UPackage* CreatePackage(const TCHAR* PackageName);
COREUOBJECT_API UPackage* FindPackage(UObject* Outer, const TCHAR* PackageName);
COREUOBJECT_API UPackage* GetTransientPackage();

// Frees every object marked as garbage, with its subobjects, and clears reflected references to them.
COREUOBJECT_API void CollectGarbage(EObjectFlags KeepFlags = RF_NoFlags);

// Builds the reflected types queued by the compiled-in code and their class default objects.
COREUOBJECT_API void ProcessNewlyLoadedUObjects();

template <class T>
T* NewObject(UObject* Outer, const UClass* Class, FName Name = NAME_None, EObjectFlags Flags = RF_NoFlags,
	UObject* Template = nullptr)
{
	if (!Class)
	{
		Class = T::StaticClass();
	}
	check(Class->IsChildOf(T::StaticClass()));
	FStaticConstructObjectParameters Params(Class);
	Params.Outer = Outer;
	Params.Name = Name;
	Params.SetFlags = Flags;
	Params.Template = Template;
	return static_cast<T*>(StaticConstructObject_Internal(Params));
}

template <class T>
T* NewObject(UObject* Outer = GetTransientPackage())
{
	return NewObject<T>(Outer, T::StaticClass());
}

template <class T>
T* FindObject(UObject* Outer, const TCHAR* Name)
{
	return static_cast<T*>(StaticFindObject(T::StaticClass(), Outer, Name));
}

COREUOBJECT_API DECLARE_LOG_CATEGORY_EXTERN(LogUObjectGlobals, Log, All);

enum ELoadFlags : uint32
{
	LOAD_None = 0x00000000u,
	// No warning when the object is not found.
	LOAD_NoWarn = 0x00000002u,
	LOAD_Quiet = 0x00002000u,
};

// Stand-in for the engine's package loading: brings a package ("/Game/...") and its objects into memory.
// The content layer installs it; without one, only objects already in memory are found.
using FLoadPackageHook = TFunction<UPackage*(const FString& LongPackageName)>;
COREUOBJECT_API void SetLoadPackageHook(FLoadPackageHook InHook);

// The package, loaded through the hook if it is not yet in memory; null if it cannot be loaded.
COREUOBJECT_API UPackage* LoadPackage(UPackage* InOuter, const TCHAR* InLongPackageName, uint32 LoadFlags);

// Finds the object ("/Game/Path/Asset.Object", or "/Game/Path/Asset" for the object named as its package)
// in memory, or loads its package and finds it there. Null, with a warning unless LOAD_NoWarn, when there is
// no such object of the class.
COREUOBJECT_API UObject* StaticLoadObject(UClass* Class, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename = nullptr,
	uint32 LoadFlags = LOAD_None);
// As StaticLoadObject for a class; a class that is not BaseClass or derived from it is an error and null.
COREUOBJECT_API UClass* StaticLoadClass(UClass* BaseClass, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename = nullptr,
	uint32 LoadFlags = LOAD_None);

template <class T>
T* LoadObject(UObject* Outer, const TCHAR* Name, const TCHAR* Filename = nullptr, uint32 LoadFlags = LOAD_None)
{
	return static_cast<T*>(StaticLoadObject(T::StaticClass(), Outer, Name, Filename, LoadFlags));
}

template <class T>
UClass* LoadClass(UObject* Outer, const TCHAR* Name, const TCHAR* Filename = nullptr, uint32 LoadFlags = LOAD_None)
{
	return StaticLoadClass(T::StaticClass(), Outer, Name, Filename, LoadFlags);
}
