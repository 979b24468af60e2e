#pragma once

#include "UObject/Object.h"
#include "UObject/Class.h"

class UPackage;

struct FStaticConstructObjectParameters
{
	const UClass* Class = nullptr;
	UObject* Outer = nullptr;
	FName Name;
	EObjectFlags SetFlags = RF_NoFlags;
	// The object whose property values a Blueprint-class object starts from; its class's default object if null.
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
