/*
 * Lookups on a class: its default object, functions by name, native ancestor and implemented
 * interfaces, mostly by walking the super chain from this class upward. ResolveFunction stores
 * function lookups per class in ResolvedFunctions, indexed by slot numbers that
 * AllocateFunctionCacheSlot hands out. FunctionGeneration is shared by all classes; adding a
 * function or destroying a class raises it, which makes each class's stored results stale.
 */
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

UClass::UClass() = default;

// A new class may take this one's address: call sites must not take it for the class they saw.
UClass::~UClass()
{
	++FunctionGeneration;
}

FString UClass::GetPrefixCPP() const
{
	if (HasAnyClassFlags(CLASS_Interface))
	{
		return TEXT("U");
	}
	for (const UClass* Class = this; Class; Class = Class->GetSuperClass())
	{
		if (Class->GetFName() == FName(TEXT("Actor")) && Class->IsNative())
		{
			return TEXT("A");
		}
	}
	return TEXT("U");
}

UClass* UClass::GetNativeClass() const
{
	const UClass* Class = this;
	while (Class && !Class->IsNative())
	{
		Class = Class->GetSuperClass();
	}
	return const_cast<UClass*>(Class);
}

UObject* UClass::GetDefaultObject(bool bCreateIfNeeded)
{
	if (!ClassDefaultObject && bCreateIfNeeded)
	{
		if (UClass* SuperClass = GetSuperClass())
		{
			// The super's default object is made first, so that it exists by the time this one is
			// constructed.
			SuperClass->GetDefaultObject();
		}
		FStaticConstructObjectParameters Params(this);
		Params.Outer = GetOuter();
		Params.Name = FName(*(FString(TEXT("Default__")) + GetName()));
		Params.SetFlags = RF_Public | RF_ClassDefaultObject | RF_ArchetypeObject;
		ClassDefaultObject = StaticConstructObject_Internal(Params);
	}
	return ClassDefaultObject;
}

UFunction* UClass::FindFunctionByName(FName InName, EIncludeSuperFlag::Type IncludeSuper) const
{
	for (const UClass* Class = this; Class; Class = Class->GetSuperClass())
	{
		if (UFunction* const* Found = Class->FuncMap.Find(InName))
		{
			return *Found;
		}
		// ExcludeSuper ends the search after this class's own map, so interfaces are not searched
		// either.
		if (IncludeSuper == EIncludeSuperFlag::ExcludeSuper)
		{
			return nullptr;
		}
	}
	// Interfaces come second: a function found anywhere in the super chain wins over one of the
	// same name in an interface.
	for (const UClass* Class = this; Class; Class = Class->GetSuperClass())
	{
		for (const FImplementedInterface& Implemented : Class->Interfaces)
		{
			if (UFunction* Found = Implemented.Class->FindFunctionByName(InName))
			{
				return Found;
			}
		}
	}
	return nullptr;
}

void UClass::AddFunction(UFunction* Function)
{
	OwnFunctions.Add(Function);
	FuncMap.Add(Function->GetFName(), Function);
	++FunctionGeneration;
}

uint32 UClass::FunctionGeneration = 1;

int32 UClass::AllocateFunctionCacheSlot()
{
	static int32 NextSlot = 0;
	return NextSlot++;
}

void FFunctionCallSite::ResolveNativeInterface(UObject* Object, UClass* InterfaceClass)
{
	// The interface's place in the object depends only on the object's class.
	const void* Address = Object->GetNativeInterfaceAddress(InterfaceClass);
	// A distance from the object's start, unlike an address, holds for other objects of the same
	// class too.
	NativeOffset = Address ? reinterpret_cast<const uint8*>(Address) - reinterpret_cast<const uint8*>(Object) : NoNativeInterface;
}

UFunction* UClass::ResolveFunction(int32 Slot, FName InName) const
{
	if (CacheGeneration != FunctionGeneration)
	{
		// A change to one class may alter what others inherit, so the entire cache is dropped, not
		// one slot.
		ResolvedFunctions.Empty();
		CacheGeneration = FunctionGeneration;
	}
	if (Slot >= ResolvedFunctions.Num())
	{
		ResolvedFunctions.SetNum(Slot + 1);
	}
	// A failed lookup is stored too; the flag tells its null from a slot not yet filled.
	ResolvedFunctions[Slot] = FResolvedFunction{FindFunctionByName(InName), true};
	return ResolvedFunctions[Slot].Function;
}

const FImplementedInterface* UClass::FindImplementedInterface(const UClass* SomeInterface) const
{
	for (const UClass* Class = this; Class; Class = Class->GetSuperClass())
	{
		for (const FImplementedInterface& Implemented : Class->Interfaces)
		{
			// IsChildOf lets a class that implements a derived interface match a query for the
			// base interface.
			if (Implemented.Class && Implemented.Class->IsChildOf(SomeInterface))
			{
				return &Implemented;
			}
		}
	}
	return nullptr;
}

bool UClass::ImplementsInterface(const UClass* SomeInterface) const
{
	return SomeInterface && FindImplementedInterface(SomeInterface) != nullptr;
}
