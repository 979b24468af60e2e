#pragma once

#include "UObject/Struct.h"
#include "UObject/ScriptStruct.h"
#include "UObject/Function.h"
#include "UObject/Enum.h"

// An interface that a class implements: natively (the object holds the interface at PointerOffset) or
// only in a Blueprint, where there is no native interface to reach.
struct FImplementedInterface
{
	UClass* Class = nullptr;
	int32 PointerOffset = 0;
	bool bImplementedByK2 = false;
};

class COREUOBJECT_API UClass : public UStruct
{
public:
	using Super = UStruct;
	using ThisClass = UClass;
	typedef void (*ClassConstructorType)(const FObjectInitializer&);

	UClass();
	~UClass() override;
	static UClass* StaticClass();

	ClassConstructorType ClassConstructor = nullptr;
	EClassFlags ClassFlags = CLASS_None;
	FName ClassConfigName;
	TArray<FImplementedInterface> Interfaces;

	UClass* GetSuperClass() const { return static_cast<UClass*>(GetSuperStruct()); }
	bool HasAnyClassFlags(EClassFlags Flags) const { return (ClassFlags & Flags) != CLASS_None; }
	bool HasAllClassFlags(EClassFlags Flags) const { return (ClassFlags & Flags) == Flags; }
	EClassFlags GetClassFlags() const { return ClassFlags; }
	bool IsNative() const { return HasAnyClassFlags(CLASS_Native); }
	FString GetConfigName() const { return ClassConfigName.IsNone() ? FString() : ClassConfigName.ToString(); }
	// "A" for actors, "U" for other objects, as the native class names carry it.
	FString GetPrefixCPP() const;
	// The nearest native class: itself for a native class, the native parent of a Blueprint class.
	UClass* GetNativeClass() const;

	UObject* GetDefaultObject(bool bCreateIfNeeded = true);
	template <class T>
	T* GetDefaultObject()
	{
		return static_cast<T*>(GetDefaultObject());
	}

	// Own functions first, then the super class's, then those of the implemented interfaces.
	UFunction* FindFunctionByName(FName InName, EIncludeSuperFlag::Type IncludeSuper = EIncludeSuperFlag::IncludeSuper) const;
	void AddFunction(UFunction* Function);
	const TArray<UFunction*>& GetOwnFunctions() const { return OwnFunctions; }

	// FindFunctionByName(InName) for a call site that raises a function by name on every call (event
	// wrappers): resolved once per class and call site, and again only after some class gains a function.
	UFunction* FindFunctionCached(int32 Slot, FName InName) const
	{
		if (CacheGeneration == FunctionGeneration && Slot < ResolvedFunctions.Num() && ResolvedFunctions[Slot].bResolved)
		{
			return ResolvedFunctions[Slot].Function;
		}
		return ResolveFunction(Slot, InName);
	}
	// The slot of one call site in every class's cache of resolved functions.
	static int32 AllocateFunctionCacheSlot();
	// Changes whenever a resolution may have changed: a class gained a function, or a class went away.
	static uint32 GetFunctionGeneration() { return FunctionGeneration; }

	bool ImplementsInterface(const UClass* SomeInterface) const;
	const FImplementedInterface* FindImplementedInterface(const UClass* SomeInterface) const;

private:
	struct FResolvedFunction
	{
		UFunction* Function = nullptr;
		bool bResolved = false;
	};
	UFunction* ResolveFunction(int32 Slot, FName InName) const;

	TArray<UFunction*> OwnFunctions;
	TMap<FName, UFunction*> FuncMap;
	mutable TArray<FResolvedFunction> ResolvedFunctions;
	mutable uint32 CacheGeneration = 0;
	// Bumped whenever any class gains a function: a resolution may then name an inherited one that is overridden.
	static uint32 FunctionGeneration;
	UObject* ClassDefaultObject = nullptr;
};

// One call site that raises a function by name (a generated event wrapper): remembers what it found for
// the class it last saw, and asks that class's cache on a change of class. Used on the game thread only.
class COREUOBJECT_API FFunctionCallSite
{
public:
	explicit FFunctionCallSite(const TCHAR* InName)
		: Name(InName)
		, Slot(UClass::AllocateFunctionCacheSlot())
	{
	}

	UFunction* Find(const UClass* Class)
	{
		Refresh(Class);
		return LastFunction;
	}

	// For an interface's call site, after Find for the same object's class: the object's native interface,
	// as GetNativeInterfaceAddress finds it.
	void* FindNativeInterface(UObject* Object, UClass* (*InterfaceClassFunc)())
	{
		if (NativeOffset == UnknownOffset)
		{
			ResolveNativeInterface(Object, InterfaceClassFunc());
		}
		return NativeOffset == NoNativeInterface ? nullptr : reinterpret_cast<uint8*>(Object) + NativeOffset;
	}

private:
	static constexpr std::ptrdiff_t UnknownOffset = -1;
	static constexpr std::ptrdiff_t NoNativeInterface = -2;

	void Refresh(const UClass* Class)
	{
		if (Class != LastClass || Generation != UClass::GetFunctionGeneration())
		{
			LastFunction = Class->FindFunctionCached(Slot, Name);
			LastClass = Class;
			Generation = UClass::GetFunctionGeneration();
			NativeOffset = UnknownOffset;
		}
	}
	void ResolveNativeInterface(UObject* Object, UClass* InterfaceClass);

	FName Name;
	int32 Slot;
	const UClass* LastClass = nullptr;
	UFunction* LastFunction = nullptr;
	uint32 Generation = 0;
	std::ptrdiff_t NativeOffset = UnknownOffset;
};

template <class T>
UClass* StaticClass()
{
	return T::StaticClass();
}

// Reflected struct of a native struct type; core math types have hand-made ones.
template <typename T>
struct TBaseStructure
{
	static UScriptStruct* Get() { return T::StaticStruct(); }
};

template <>
struct COREUOBJECT_API TBaseStructure<FVector>
{
	static UScriptStruct* Get();
};
template <>
struct COREUOBJECT_API TBaseStructure<FVector2D>
{
	static UScriptStruct* Get();
};
template <>
struct COREUOBJECT_API TBaseStructure<FRotator>
{
	static UScriptStruct* Get();
};
template <>
struct COREUOBJECT_API TBaseStructure<FLinearColor>
{
	static UScriptStruct* Get();
};
template <>
struct COREUOBJECT_API TBaseStructure<FBoxSphereBounds>
{
	static UScriptStruct* Get();
};
