/*
 * Creates, names and finds objects, with FUObjectArray as the index they share. Construction
 * settles the name, takes memory, enters the object in the array, runs the native constructor,
 * copies the archetype's values and ends with PostInitProperties. Lookups go by outer and name, so
 * a full path is resolved one outer at a time, starting at its package. Packages are made with new
 * instead, because the package class itself needs a package to exist first.
 */
#include "UObject/UObjectGlobals.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include "UObjectArray.h"
#include "ArchetypeCopy.h"
#include <cstring>

UObject* StaticConstructObject_Internal(const FStaticConstructObjectParameters& Params)
{
	UClass* Class = const_cast<UClass*>(Params.Class);
	checkf(Class, TEXT("NewObject needs a class"));
	const bool bIsCDO = (Params.SetFlags & RF_ClassDefaultObject) != RF_NoFlags;
	checkf(bIsCDO || !Class->HasAnyClassFlags(CLASS_Abstract), TEXT("Cannot create an object of abstract class %s"),
		*Class->GetName());

	// An object without an outer goes into the transient package, so that only packages end up
	// with no outer at all.
	UObject* Outer = Params.Outer ? Params.Outer : GetTransientPackage();
	const FName Name = Params.Name.IsNone() ? MakeUniqueObjectName(Outer, Class) : Params.Name;
	checkf(!FUObjectArray::Get().FindFast(Name, Outer), TEXT("An object named %s already exists in %s"),
		*Name.ToString(), *Outer->GetPathName());

	// Size, alignment and constructor all come from the native class: a content class adds no
	// memory of its own here.
	UClass* NativeClass = Class->GetNativeClass();
	checkf(NativeClass && NativeClass->ClassConstructor, TEXT("Class %s has no native constructor"), *Class->GetName());
	const int32 Size = NativeClass->GetPropertiesSize();
	const int32 Alignment = FMath::Max(NativeClass->GetMinAlignment(), static_cast<int32>(alignof(UObject)));
	void* Memory = ::operator new(static_cast<size_t>(Size), std::align_val_t(static_cast<size_t>(Alignment)));
	// Members that the constructor does not set read as zero.
	std::memset(Memory, 0, static_cast<size_t>(Size));
	UObject* Object = static_cast<UObject*>(Memory);

	UObject* Archetype = Params.Template;
	// A native class without a template needs no copy, as its constructor sets the defaults. A
	// content class's default object starts from its superclass's, any other instance from its own
	// class's.
	if (!Archetype && !Class->IsNative())
	{
		Archetype = bIsCDO ? Class->GetSuperClass()->GetDefaultObject() : Class->GetDefaultObject();
	}

	// Registered before its constructor runs (which may bind delegates to it or make weak pointers to it);
	// the constructor takes its index back from the initializer, over its member initialisers.
	const int32 Index = FUObjectArray::Get().Add(Object, Name, Outer, Alignment, false);
	FObjectInitializer Initializer(Object, Class, Name, Outer, Params.SetFlags, Archetype);
	Initializer.SetObjectIndex(static_cast<uint32>(Index));
	FObjectInitializer::Push(&Initializer);
	NativeClass->ClassConstructor(Initializer);
	FObjectInitializer::Pop();

	// After the constructor, so that the archetype's values win, and before PostInitProperties, so
	// that it sees them.
	if (Archetype)
	{
		CopyPropertiesFromArchetype(Object, Archetype);
	}
	Object->PostInitProperties();
	return Object;
}

FName MakeUniqueObjectName(UObject* Outer, const UClass* Class, FName BaseName)
{
	const FName Base = BaseName.IsNone() ? (Class ? Class->GetFName() : FName(TEXT("Object"))) : BaseName;
	FUObjectArray& Objects = FUObjectArray::Get();
	for (;;)
	{
		// The base's entry with a number: spawning many objects of a class adds no name entries.
		const FName Candidate(Base, NAME_EXTERNAL_TO_INTERNAL(Objects.NextNameNumber(Outer, Base)));
		// An object named explicitly may already hold the number just drawn; the loop then draws
		// the next one.
		if (!Objects.FindFast(Candidate, Outer))
		{
			return Candidate;
		}
	}
}

UObject* StaticFindObjectFast(UClass* Class, UObject* Outer, FName Name)
{
	// A null Class accepts any object; one of the wrong class counts as not found.
	UObject* Found = FUObjectArray::Get().FindFast(Name, Outer);
	return Found && (!Class || Found->IsA(Class)) ? Found : nullptr;
}

UObject* StaticFindObject(UClass* Class, UObject* Outer, const TCHAR* Name)
{
	FString Path(Name);
	// Inside a given outer, Name is one plain name and is not split as a path.
	if (Outer)
	{
		return StaticFindObjectFast(Class, Outer, FName(*Path));
	}
	// "/Package/Path.Object:Sub:Sub"
	FString PackageName = Path;
	FString Rest;
	if (!Path.Split(TEXT("."), &PackageName, &Rest))
	{
		return StaticFindObjectFast(Class, nullptr, FName(*Path));
	}
	UObject* Current = StaticFindObjectFast(nullptr, nullptr, FName(*PackageName));
	TArray<FString> Parts;
	Rest.ParseIntoArray(Parts, TEXT(":"), true);
	// "/Game/A.B:C" looks up package "/Game/A", then B in it, then C in B. Only the last part must
	// be of Class, and a missing step ends the walk with null.
	for (int32 Index = 0; Current && Index < Parts.Num(); ++Index)
	{
		Current = StaticFindObjectFast(Index + 1 == Parts.Num() ? Class : nullptr, Current, FName(*Parts[Index]));
	}
	return Current;
}

UPackage* FindPackage(UObject* Outer, const TCHAR* PackageName)
{
	return static_cast<UPackage*>(StaticFindObjectFast(UPackage::StaticClass(), Outer, FName(PackageName)));
}

UPackage* CreatePackage(const TCHAR* PackageName)
{
	const FName Name(PackageName);
	if (UObject* Existing = FUObjectArray::Get().FindFast(Name, nullptr))
	{
		// Constructed objects always get an outer, so one found without any is taken to be a
		// package.
		return static_cast<UPackage*>(Existing);
	}
	// Registered before its class is looked up: making the package class itself needs this package.
	UPackage* Package = new UPackage();
	FIntrinsicObjects::Register(Package, nullptr, Name, nullptr, RF_Public | RF_Standalone);
	FIntrinsicObjects::SetClass(Package, UPackage::StaticClass());
	return Package;
}

UPackage* GetTransientPackage()
{
	static UPackage* const Transient = [] {
		UPackage* Package = CreatePackage(TEXT("/Engine/Transient"));
		Package->SetFlags(RF_Transient);
		return Package;
	}();
	return Transient;
}
