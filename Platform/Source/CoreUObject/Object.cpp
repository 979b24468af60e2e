/*
 * Identity, naming, type queries and function calls for UObject. When the object system runs a
 * constructor, the base constructor copies class, name, outer, flags and index from the current
 * FObjectInitializer, so derived constructors can already use them. Package and path lookups then
 * follow the outer chain, while type, function and interface queries go to the class.
 * CreateDefaultSubobject works only during that construction phase.
 */
#include "UObject/Object.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/Script.h"
#include "UObject/UObjectGlobals.h"

UObject::UObject()
{
	if (FObjectInitializer::IsConstructing())
	{
		const FObjectInitializer& Initializer = FObjectInitializer::Get();
		// The current initializer may belong to another object, as when a constructor makes a
		// second object with plain new. Only the object it was made for may take its identity.
		if (Initializer.GetObj() == this)
		{
			ClassPrivate = Initializer.GetClass();
			NamePrivate = Initializer.GetName();
			OuterPrivate = Initializer.GetOuter();
			ObjectFlags = Initializer.GetFlags();
			InternalIndex = Initializer.GetObjectIndex();
		}
	}
}

UObject::UObject(const FObjectInitializer&)
	: UObject()
{
}

UObject::~UObject() = default;

void UObject::__DefaultConstructor(const FObjectInitializer& X)
{
	new (X.GetObj()) UObject;
}

UPackage* UObject::GetPackage() const
{
	const UObject* Top = this;
	while (Top->GetOuter())
	{
		Top = Top->GetOuter();
	}
	// Null when the outermost object is not a package; a package without an outer returns itself.
	return dynamic_cast<UPackage*>(const_cast<UObject*>(Top));
}

FString UObject::GetPathName(const UObject* StopOuter) const
{
	if (this == StopOuter)
	{
		return TEXT("None");
	}
	FString Result;
	if (OuterPrivate && OuterPrivate != StopOuter)
	{
		Result = OuterPrivate->GetPathName(StopOuter);
		// A package's direct members follow a dot, deeper subobjects a colon.
		const bool bOuterIsPackage = OuterPrivate->GetOuter() == nullptr;
		// For Door inside Level inside package /Game/Map: Level's outer has no outer, giving
		// /Game/Map.Level, and Door's outer has one, giving /Game/Map.Level:Door.
		Result += bOuterIsPackage ? TEXT(".") : TEXT(":");
	}
	Result += GetName();
	return Result;
}

FString UObject::GetFullName() const
{
	return (ClassPrivate ? ClassPrivate->GetName() : FString(TEXT("None"))) + TEXT(" ") + GetPathName();
}

bool UObject::IsA(const UClass* SomeBase) const
{
	return SomeBase && ClassPrivate && ClassPrivate->IsChildOf(SomeBase);
}

bool UObject::IsInOuter(const UObject* SomeOuter) const
{
	// Starts at the outer, so an object does not count as being inside itself.
	for (const UObject* Outer = GetOuter(); Outer; Outer = Outer->GetOuter())
	{
		if (Outer == SomeOuter)
		{
			return true;
		}
	}
	return false;
}

bool UObject::IsValidLowLevel() const
{
	return ClassPrivate != nullptr && !HasAnyFlags(RF_FinishDestroyed);
}

UWorld* UObject::GetWorld() const
{
	return OuterPrivate ? OuterPrivate->GetWorld() : nullptr;
}

UFunction* UObject::FindFunction(FName InName) const
{
	return ClassPrivate ? ClassPrivate->FindFunctionByName(InName) : nullptr;
}

UFunction* UObject::FindFunctionChecked(FName InName) const
{
	UFunction* Function = FindFunction(InName);
	checkf(Function, TEXT("Failed to find function %s in %s"), *InName.ToString(), *GetFullName());
	return Function;
}

void UObject::ProcessEvent(UFunction* Function, void* Parms)
{
	if (!Function || HasAnyFlags(RF_FinishDestroyed))
	{
		return;
	}
	TArray<uint8> LocalParms;
	// A caller may leave out the parameters of a function that has some. It then runs on zeroed,
	// initialized local memory, and anything it writes there, such as a return value, is lost.
	if (!Parms && Function->GetParmsSize() > 0)
	{
		LocalParms.SetNumZeroed(Function->GetParmsSize());
		Function->InitializeStruct(LocalParms.GetData());
		Parms = LocalParms.GetData();
	}
	// A script body takes precedence over a native function; with neither, the call does nothing.
	if (Function->HasScriptBody())
	{
		Function->GetScriptBody()(this, Parms);
	}
	else if (Function->HasAnyFunctionFlags(FUNC_Native) && Function->GetNativeFunc())
	{
		FFrame Stack(this, Function, Parms);
		Function->Invoke(this, Stack, nullptr);
	}
	// Only the local buffer is destroyed here. Parameters passed in stay the caller's to destroy.
	if (!LocalParms.IsEmpty())
	{
		Function->DestroyStruct(LocalParms.GetData());
	}
}

void* UObject::GetInterfaceAddress(UClass* InterfaceClass)
{
	return GetNativeInterfaceAddress(InterfaceClass);
}

void* UObject::GetNativeInterfaceAddress(UClass* InterfaceClass)
{
	// The cast to const selects the const overload; without it this method would call itself
	// without end.
	return const_cast<void*>(static_cast<const UObject*>(this)->GetNativeInterfaceAddress(InterfaceClass));
}

const void* UObject::GetNativeInterfaceAddress(UClass* InterfaceClass) const
{
	if (!InterfaceClass || !ClassPrivate)
	{
		return nullptr;
	}
	const FImplementedInterface* Implemented = ClassPrivate->FindImplementedInterface(InterfaceClass);
	// An interface implemented in Blueprint has no C++ base inside the object, so there is no
	// address to give.
	if (!Implemented || Implemented->bImplementedByK2)
	{
		return nullptr;
	}
	// PointerOffset counts bytes, hence the step through a uint8 pointer.
	return reinterpret_cast<const uint8*>(this) + Implemented->PointerOffset;
}

bool UObjectClassImplementsInterface(const UClass* Class, const UClass* InterfaceClass)
{
	return Class && Class->ImplementsInterface(InterfaceClass);
}

UObject* UObject::CreateDefaultSubobject(FName SubobjectName, UClass* ReturnType, UClass* ClassToCreateByDefault,
	bool bIsRequired, bool bIsTransient)
{
	(void)ReturnType;
	(void)bIsRequired;
	// Get returns the innermost initializer, so while a subobject is being constructed its owner
	// cannot create further ones; it can again once that construction ends.
	checkf(FObjectInitializer::IsConstructing() && FObjectInitializer::Get().GetObj() == this,
		TEXT("CreateDefaultSubobject(%s) may only be called from the constructor of %s"), *SubobjectName.ToString(),
		*GetName());
	checkf(!StaticFindObjectFast(nullptr, this, SubobjectName), TEXT("Default subobject %s already exists in %s"),
		*SubobjectName.ToString(), *GetFullName());
	// Of the owner's flags only public and transient pass to the subobject, so a subobject of a
	// transient owner is transient even if bIsTransient is false.
	EObjectFlags Flags = RF_DefaultSubObject | (GetFlags() & (RF_Public | RF_Transient));
	if (IsTemplate())
	{
		// Subobjects of a template are templates as well.
		Flags |= RF_ArchetypeObject;
	}
	if (bIsTransient)
	{
		Flags |= RF_Transient;
	}
	FStaticConstructObjectParameters Params(ClassToCreateByDefault);
	Params.Outer = this;
	Params.Name = SubobjectName;
	Params.SetFlags = Flags;
	return StaticConstructObject_Internal(Params);
}
