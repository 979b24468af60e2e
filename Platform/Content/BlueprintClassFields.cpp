/*
 * Reads the fields shared by Blueprint files and makes a generated class from them, in two steps.
 * Construction resolves the parent, which may load another Blueprint, and merely keeps pointers to
 * the other fields. MakeClass then creates the class and applies interfaces, defaults and events
 * in that order. In between, a caller can read more fields and must make sure that there is a
 * parent. A bad interface or event is reported and skipped while the rest go on, so a returned
 * class does not mean that the file had no errors.
 */
#include "BlueprintClassFields.h"
#include "ContentAsset.h"
#include "ContentErrorList.h"
#include "ContentEventGraph.h"
#include "ContentLoader.h"
#include "ContentObjectReader.h"
#include "Engine/BlueprintGeneratedClass.h"
#include "JsonPointer.h"
#include "UObject/Function.h"
#include "UObject/Package.h"
#include "UObject/PropertyImport.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	using EPresence = FContentObjectReader::EPresence;

	// The name as written in C++, for messages: prefix "A" and name "Actor" give "AActor".
	FString ClassNameOf(const UClass& Class)
	{
		return Class.GetPrefixCPP() + Class.GetName();
	}

	// Gives the parent class, or null when the path cannot be used. Script classes are looked up
	// among those that exist already, while Blueprint parents are loaded on demand.
	UClass* ResolveParent(const FContentAsset& Asset, const FString& ParentPath, const FString& Pointer)
	{
		FContentErrorList& Errors = Asset.Errors;
		if (ParentPath.StartsWith(TEXT("/Script/")))
		{
			UClass* Parent = FindObject<UClass>(nullptr, *ParentPath);
			if (!Parent)
			{
				Errors.Add(Pointer, FString::Printf(TEXT("no such class: '%s'"), *ParentPath));
			}
			else if (Parent->HasAnyClassFlags(CLASS_Interface))
			{
				Errors.Add(Pointer, FString::Printf(TEXT("'%s' is an interface: a Blueprint derives from a class"), *ParentPath));
				return nullptr;
			}
			return Parent;
		}
		if (!ParentPath.StartsWith(TEXT("/Game/")))
		{
			Errors.Add(Pointer, FString::Printf(TEXT("'%s' is neither a class path (/Script/Module.Class) nor a Blueprint (/Game/...)"), *ParentPath));
			return nullptr;
		}
		FString PackagePath = ParentPath;
		FString ClassName;
		// Without a dot, PackagePath keeps the whole path and the class name is derived:
		// "/Game/Enemies/Slime" gives "Slime_C". With a dot, the two halves are used as written.
		if (ParentPath.Split(TEXT("."), &PackagePath, &ClassName) == false)
		{
			FString Directory;
			FString AssetName;
			ParentPath.Split(TEXT("/"), &Directory, &AssetName, ESearchCase::IgnoreCase, ESearchDir::FromEnd);
			ClassName = AssetName + TEXT("_C");
		}
		FContentLoader& Loader = FContentLoader::Get();
		// Tested before the load, which would otherwise ask for a package that is still being
		// loaded. The first comparison catches a Blueprint that names itself, the second a longer
		// loop: if A derives from B and B from A, then A is still loading when B asks for it.
		if (PackagePath == Asset.Package.GetName() || Loader.IsLoading(PackagePath))
		{
			Errors.Add(Pointer, FString::Printf(TEXT("a cycle of Blueprint parents: %s"), *Loader.DescribeLoadChain(PackagePath)));
			return nullptr;
		}
		UObject* Parent = Loader.LoadReferencedAsset(PackagePath + TEXT(".") + ClassName, UClass::StaticClass(), Pointer, Errors);
		return static_cast<UClass*>(Parent);
	}

	void AddInterfaces(UBlueprintGeneratedClass& Class, const TArray<FJsonValue>& Interfaces, const FString& Pointer, FContentErrorList& Errors)
	{
		for (int32 Index = 0; Index < Interfaces.Num(); ++Index)
		{
			const FString ElementPointer = FJsonPointer::Append(Pointer, Index);
			FString Path;
			if (!Interfaces[Index].TryGetString(Path))
			{
				Errors.Add(ElementPointer, FContentObjectReader::WrongType(TEXT("an interface's class path"), Interfaces[Index]));
				continue;
			}
			UClass* Interface = FindObject<UClass>(nullptr, *Path);
			// Existence is checked first, then the kind, then whether the class has it already, as
			// each question makes sense only after the one before.
			if (!Interface)
			{
				Errors.Add(ElementPointer, FString::Printf(TEXT("no such interface: '%s'"), *Path));
			}
			else if (!Interface->HasAnyClassFlags(CLASS_Interface))
			{
				Errors.Add(ElementPointer, FString::Printf(TEXT("'%s' is a class, not an interface"), *Path));
			}
			else if (Class.ImplementsInterface(Interface))
			{
				Errors.Add(ElementPointer, FString::Printf(TEXT("'%s' is implemented already by %s"), *Path, *ClassNameOf(*Class.GetSuperClass())));
			}
			else
			{
				Class.AddBlueprintInterface(Interface);
			}
		}
	}

	void OverrideEvents(UBlueprintGeneratedClass& Class, const FJsonObject& Events, const FString& Pointer, FContentErrorList& Errors)
	{
		for (const FJsonObject::FField& Field : Events.GetFields())
		{
			const FString EventPointer = FJsonPointer::Append(Pointer, Field.Name);
			const FName EventName(*Field.Name);
			const UFunction* Inherited = Class.FindFunctionByName(EventName);
			// The lookup by FName ignores case, so the spelling is compared again: a file has to
			// write an event's name exactly as it is declared.
			if (!Inherited || !Inherited->GetName().Equals(Field.Name, ESearchCase::CaseSensitive))
			{
				Errors.Add(EventPointer, FString::Printf(TEXT("unknown event: %s has no function '%s'"), *ClassNameOf(Class), *Field.Name));
				continue;
			}
			if (!Inherited->HasAnyFunctionFlags(FUNC_BlueprintEvent))
			{
				Errors.Add(EventPointer, FString::Printf(TEXT("'%s' is not a Blueprint event (BlueprintImplementableEvent or BlueprintNativeEvent)"),
											 *Field.Name));
				continue;
			}
			// Output parameters are refused like a return value, because the steps have no way to
			// fill them and the caller would be left without a result.
			if (Inherited->GetReturnProperty() || Inherited->HasAnyFunctionFlags(FUNC_HasOutParms))
			{
				Errors.Add(EventPointer, FString::Printf(TEXT("'%s' returns a value, which steps cannot give"), *Field.Name));
				continue;
			}
			std::shared_ptr<const FContentEventGraph> Graph = FContentEventGraph::Compile(Class, Field.Value, EventPointer, Errors);
			if (Graph)
			{
				// The lambda shares ownership of the graph, which therefore lives as long as the
				// override does. The event's parameters are ignored: the steps get just the object
				// on which the event was called.
				Class.OverrideEvent(EventName, [Graph](UObject* Context, void*) { Graph->Run(*Context); });
			}
		}
	}
}

FBlueprintClassFields::FBlueprintClassFields(const FContentAsset& InAsset)
	: Asset(InAsset)
{
	FContentObjectReader& Root = Asset.Root;
	// ReadString fills ParentPath before ResolveParent uses it, and the path stays available to
	// callers even when no class is found.
	Parent = Root.ReadString(TEXT("parent"), ParentPath) ? ResolveParent(Asset, ParentPath, TEXT("/parent")) : nullptr;
	// These pointers lead into the asset's parsed JSON, so the asset must outlive this object.
	// Null means that there is nothing to apply.
	Interfaces = Root.ReadArray(TEXT("interfaces"), EPresence::Optional);
	Defaults = Root.ReadObject(TEXT("defaults"), EPresence::Optional);
	Events = Root.ReadObject(TEXT("events"), EPresence::Optional);
}

UBlueprintGeneratedClass* FBlueprintClassFields::MakeClass(UClass* GeneratedClassType) const
{
	check(Parent);
	FContentErrorList& Errors = Asset.Errors;
	// The "_C" name has to match the one that ResolveParent derives from a short path, or
	// Blueprints naming this one as their parent would not find it.
	UBlueprintGeneratedClass* Class =
		UBlueprintGeneratedClass::Create(&Asset.Package, FName(*(Asset.AssetName + TEXT("_C"))), Parent, GeneratedClassType);
	if (Interfaces)
	{
		// Done before the events, so that OverrideEvents looks names up on a class that already
		// has its interfaces.
		AddInterfaces(*Class, *Interfaces, TEXT("/interfaces"), Errors);
	}
	if (Defaults)
	{
		// Written into the class's default object, from which new instances take their starting
		// values.
		const FPropertyImportResult Result = ImportObjectProperties(*Class->GetDefaultObject(), *Defaults, EPropertyWriteContext::ClassDefaults);
		Errors.AddImportErrors(TEXT("/defaults"), Result);
	}
	if (Events)
	{
		OverrideEvents(*Class, *Events, TEXT("/events"), Errors);
	}
	return Class;
}
