/*
 * Builds classes at run time on top of an existing parent. Create takes over the parent's
 * inheritable flags, config name and instance size, after which interfaces and event overrides can
 * be added. An override keeps the name and parameter frame of the function it replaces, so callers
 * can pass the same buffer to either.
 */
#include "Engine/BlueprintGeneratedClass.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/Property.h"

UBlueprintGeneratedClass::UBlueprintGeneratedClass() = default;

UBlueprintGeneratedClass* UBlueprintGeneratedClass::Create(UPackage* Package, FName Name, UClass* ParentClass, UClass* GeneratedClassType)
{
	check(Package && ParentClass && GeneratedClassType);
	UBlueprintGeneratedClass* Class = NewObject<UBlueprintGeneratedClass>(Package, GeneratedClassType, Name, RF_Public | RF_Standalone);
	Class->SetSuperStruct(ParentClass);
	Class->ClassFlags = (ParentClass->ClassFlags & CLASS_Inherit) | CLASS_CompiledFromBlueprint | CLASS_Constructed;
	Class->ClassConfigName = ParentClass->ClassConfigName;
	Class->SetPropertiesSize(ParentClass->GetPropertiesSize(), ParentClass->GetMinAlignment());
	return Class;
}

void UBlueprintGeneratedClass::AddBlueprintInterface(UClass* InterfaceClass)
{
	check(InterfaceClass && InterfaceClass->HasAnyClassFlags(CLASS_Interface));
	if (!ImplementsInterface(InterfaceClass))
	{
		Interfaces.Add(FImplementedInterface{InterfaceClass, 0, true});
	}
}

UFunction* UBlueprintGeneratedClass::OverrideEvent(FName EventName, FScriptFunctionBody Body)
{
	UFunction* Inherited = FindFunctionByName(EventName);
	// A name that is not found, or a function not marked FUNC_BlueprintEvent, gives nullptr and
	// leaves the class as it was.
	if (!Inherited || !Inherited->HasAnyFunctionFlags(FUNC_BlueprintEvent))
	{
		return nullptr;
	}
	UFunction* Override = NewObject<UFunction>(this, UFunction::StaticClass(), EventName, RF_Public | RF_Standalone);
	// The native flag goes, because this function runs the script body set below.
	Override->FunctionFlags = Inherited->FunctionFlags & ~FUNC_Native;
	Override->SetSuperStruct(Inherited);
	for (FProperty* Param : Inherited->GetOwnProperties())
	{
		// The property objects are shared, not copied, so their offsets suit this function only
		// with the inherited size and alignment set below.
		Override->AddSharedProperty(Param);
	}
	Override->SetPropertiesSize(Inherited->GetPropertiesSize(), Inherited->GetMinAlignment());
	Override->SetScriptBody(MoveTemp(Body));
	AddFunction(Override);
	return Override;
}
