/*
 * Writes a plain text listing of the enums, classes and structs that lie directly in one loaded
 * package. DescribePackage walks the live objects and picks out the package's own; DescribeClass
 * adds a class's header lines, properties and functions, while the small helpers turn flags into
 * words. Everything is appended to one string, and a dash stands for an empty list. Nothing is
 * sorted, so the order is that of the object iterator and of each type's own members.
 */
#include "PackageListing.h"
#include "UObject/Package.h"
#include "UObject/PropertyWriteRule.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UObjectIterator.h"

namespace
{
	// Gives the names in the order of the table, not of the bits. Flags that the table lacks are
	// left out without a word, so a new flag shows up only once it is added there.
	template <typename TFlags>
	FString FlagNames(TFlags Flags, std::initializer_list<TPair<TFlags, const TCHAR*>> Names)
	{
		TArray<FString> Set;
		for (const TPair<TFlags, const TCHAR*>& Name : Names)
		{
			// All bits of an entry must be set: flags 5 match entries 1 and 4 but not 6, of which
			// only the 4 is there. An entry of 0 would match everything, so it is skipped.
			if ((Flags & Name.Key) == Name.Key && static_cast<uint64>(Name.Key) != 0)
			{
				Set.Add(Name.Value);
			}
		}
		return Set.IsEmpty() ? FString(TEXT("-")) : FString::Join(Set, TEXT(" "));
	}

	FString ClassFlagNames(EClassFlags Flags)
	{
		return FlagNames<EClassFlags>(Flags, {{CLASS_Native, TEXT("Native")}, {CLASS_Abstract, TEXT("Abstract")},
			{CLASS_Interface, TEXT("Interface")}, {CLASS_MinimalAPI, TEXT("MinimalAPI")}, {CLASS_RequiredAPI, TEXT("RequiredAPI")},
			{CLASS_Config, TEXT("Config")}, {CLASS_DefaultConfig, TEXT("DefaultConfig")}, {CLASS_Transient, TEXT("Transient")},
			{CLASS_NotPlaceable, TEXT("NotPlaceable")}, {CLASS_EditInlineNew, TEXT("EditInlineNew")},
			{CLASS_DefaultToInstanced, TEXT("DefaultToInstanced")}, {CLASS_Const, TEXT("Const")},
			{CLASS_CollapseCategories, TEXT("CollapseCategories")}, {CLASS_HideDropDown, TEXT("HideDropDown")},
			{CLASS_CompiledFromBlueprint, TEXT("CompiledFromBlueprint")}});
	}

	FString PropertySpecifiers(const FProperty& Property)
	{
		TArray<FString> Out;
		// Named from the table that decides what content may write, so the listing cannot drift from the rule.
		if (const FPropertySpecifierRule* Edit = FindEditSpecifierRule(Property))
		{
			Out.Add(Edit->Specifier);
		}
		else if (Property.HasAnyPropertyFlags(CPF_Edit))
		{
			// Editable, but no rule in the table fits: said openly, so that the property does not
			// look like one that cannot be edited.
			Out.Add(TEXT("Edit(unnamed flags)"));
		}
		if (const FPropertySpecifierRule* Blueprint = FindBlueprintSpecifierRule(Property))
		{
			Out.Add(Blueprint->Specifier);
		}
		if (Property.HasAnyPropertyFlags(CPF_BlueprintAssignable))
		{
			Out.Add(TEXT("BlueprintAssignable"));
		}
		if (Property.HasAnyPropertyFlags(CPF_Transient))
		{
			Out.Add(TEXT("Transient"));
		}
		for (const TPair<FName, FString>& Meta : Property.GetMetaDataMap())
		{
			Out.Add(FString::Printf(TEXT("meta(%s=%s)"), *Meta.Key.ToString(), *Meta.Value));
		}
		return Out.IsEmpty() ? FString(TEXT("-")) : FString::Join(Out, TEXT(" "));
	}

	const TCHAR* PropertyAccess(const FProperty& Property)
	{
		// Public is what is left when neither flag is set; it is not tested for.
		return Property.HasAnyPropertyFlags(CPF_NativeAccessSpecifierPrivate)	  ? TEXT("private")
			: Property.HasAnyPropertyFlags(CPF_NativeAccessSpecifierProtected) ? TEXT("protected")
																			   : TEXT("public");
	}

	FString FunctionFlagNames(EFunctionFlags Flags)
	{
		return FlagNames<EFunctionFlags>(Flags, {{FUNC_Native, TEXT("Native")}, {FUNC_Event, TEXT("Event")},
			{FUNC_BlueprintEvent, TEXT("BlueprintEvent")}, {FUNC_BlueprintCallable, TEXT("BlueprintCallable")},
			{FUNC_BlueprintPure, TEXT("BlueprintPure")}, {FUNC_Final, TEXT("Final")}, {FUNC_Static, TEXT("Static")},
			{FUNC_Const, TEXT("Const")}, {FUNC_Exec, TEXT("Exec")}, {FUNC_HasOutParms, TEXT("HasOutParms")},
			{FUNC_HasDefaults, TEXT("HasDefaults")}, {FUNC_Public, TEXT("Public")}, {FUNC_Protected, TEXT("Protected")},
			{FUNC_Private, TEXT("Private")}});
	}

	FString ParamPassing(const FProperty& Param)
	{
		// Tested first, so a return value reads "return" even if it is also a reference. Const is
		// told only for references: a const parameter passed by value reads "value".
		if (Param.HasAnyPropertyFlags(CPF_ReturnParm))
		{
			return TEXT("return");
		}
		if (Param.HasAnyPropertyFlags(CPF_ReferenceParm))
		{
			return Param.HasAnyPropertyFlags(CPF_ConstParm) ? TEXT("const reference") : TEXT("reference");
		}
		return TEXT("value");
	}

	void DescribeClass(FString& Out, UClass* Class)
	{
		UClass* Super = Class->GetSuperClass();
		// The joined name of the superclass is a temporary whose characters live until the end of
		// this statement, long enough for Printf; do not move the pointer into a variable.
		Out += FString::Printf(TEXT("class %s%s : %s\n"), *Class->GetPrefixCPP(), *Class->GetName(),
			Super ? *(Super->GetPrefixCPP() + Super->GetName()) : TEXT("-"));
		Out += FString::Printf(TEXT("  path: %s\n"), *Class->GetPathName());
		Out += FString::Printf(TEXT("  flags: %s\n"), *ClassFlagNames(Class->GetClassFlags()));
		Out += FString::Printf(TEXT("  config: %s\n"), Class->ClassConfigName.IsNone() ? TEXT("-") : *Class->GetConfigName());
		TArray<FString> Interfaces;
		for (const FImplementedInterface& Implemented : Class->Interfaces)
		{
			// A class name does not include its C++ prefix, so the U is put in front here. The
			// mark tells interfaces implemented in a Blueprint from native ones.
			Interfaces.Add(FString(TEXT("U")) + Implemented.Class->GetName() + (Implemented.bImplementedByK2 ? TEXT(" (Blueprint)") : TEXT("")));
		}
		Out += FString::Printf(TEXT("  interfaces: %s\n"), Interfaces.IsEmpty() ? TEXT("-") : *FString::Join(Interfaces, TEXT(", ")));
		// Only what the class itself declares; inherited members are found by following the
		// superclass named in the first line.
		for (FProperty* Property : Class->GetOwnProperties())
		{
			Out += FString::Printf(TEXT("  property %s: %s [%s] %s %s default=%s\n"), *Property->GetName(), *Property->GetCPPType(),
				Property->GetKindName(), PropertyAccess(*Property), *PropertySpecifiers(*Property),
				*Property->ExportText_InContainer(Class->GetDefaultObject()));
		}
		for (UFunction* Function : Class->GetOwnFunctions())
		{
			Out += FString::Printf(TEXT("  function %s: %s\n"), *Function->GetName(), *FunctionFlagNames(Function->FunctionFlags));
			// The return value is listed among the parameters, and ParamPassing tells it apart.
			for (FProperty* Param : Function->GetOwnProperties())
			{
				Out += FString::Printf(TEXT("    param %s: %s [%s] %s\n"), *Param->GetName(), *Param->GetCPPType(), Param->GetKindName(),
					*ParamPassing(*Param));
			}
		}
	}
}

FString DescribePackage(const FString& PackageName)
{
	// Finds only a package already in memory and does not load one, so the caller must have loaded
	// it. An empty result means that it was not found; a package without types still gives its
	// "package" line.
	UPackage* Package = FindPackage(nullptr, *PackageName);
	if (!Package)
	{
		return FString();
	}
	FString Out = FString::Printf(TEXT("package %s\n"), *Package->GetName());
	for (TObjectIterator<UObject> It; It; ++It)
	{
		UObject* Object = *It;
		// Only direct children count: a function's outer is its class, so it is left to
		// DescribeClass. Default objects lie in the package too, but are values and not types.
		if (Object->GetOuter() != Package || Object->HasAnyFlags(RF_ClassDefaultObject))
		{
			continue;
		}
		// Objects that are none of the three kinds add no line.
		if (UEnum* Enum = dynamic_cast<UEnum*>(Object))
		{
			Out += FString::Printf(TEXT("enum %s\n"), *Enum->GetName());
			for (int32 Index = 0; Index < Enum->NumEnums(); ++Index)
			{
				Out += FString::Printf(TEXT("  %lld %s\n"), static_cast<long long>(Enum->GetValueByIndex(Index)),
					*Enum->GetNameByIndex(Index).ToString());
			}
		}
		else if (UClass* Class = dynamic_cast<UClass*>(Object))
		{
			DescribeClass(Out, Class);
		}
		else if (UScriptStruct* Struct = dynamic_cast<UScriptStruct*>(Object))
		{
			// The reflected name lacks the F of the C++ type, so it is added to match the source.
			Out += FString::Printf(TEXT("struct F%s\n"), *Struct->GetName());
			for (FProperty* Property : Struct->GetOwnProperties())
			{
				Out += FString::Printf(TEXT("  property %s: %s [%s]\n"), *Property->GetName(), *Property->GetCPPType(), Property->GetKindName());
			}
		}
	}
	return Out;
}
