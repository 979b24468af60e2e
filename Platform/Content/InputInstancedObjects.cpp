/*
 * Turns one entry of a trigger or modifier list into an object of the class it names. The names
 * are not listed in code: KindsOf derives them from the loaded classes under the base, so a new
 * subclass can be used as soon as its class exists. ReadOne takes the type from a string or an
 * object, finds its class, makes the instance and then imports its properties.
 */
#include "InputInstancedObjects.h"
#include "ContentErrorList.h"
#include "ContentObjectReader.h"
#include "JsonPointer.h"
#include "UObject/Class.h"
#include "UObject/PropertyImport.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UObjectIterator.h"

namespace
{
	// "Negate" for UInputModifierNegate under UInputModifier: the class's name after its base's.
	TArray<TPair<FString, UClass*>> KindsOf(UClass* Base)
	{
		TArray<TPair<FString, UClass*>> Kinds;
		for (TObjectIterator<UClass> It; It; ++It)
		{
			UClass* Class = *It;
			const FString Name = Class->GetName();
			// The base is left out because its short name would be empty, and abstract classes
			// because they cannot be instantiated. "InputModifierNegate" without the 13 characters
			// of "InputModifier" is "Negate".
			if (Class != Base && Class->IsChildOf(Base) && !Class->HasAnyClassFlags(CLASS_Abstract) && Name.StartsWith(Base->GetName(), ESearchCase::CaseSensitive))
			{
				Kinds.Add(TPair<FString, UClass*>(Name.RightChop(Base->GetName().Len()), Class));
			}
		}
		// Sorted so that the names in an error message do not depend on the order of iteration.
		Kinds.Sort([](const TPair<FString, UClass*>& A, const TPair<FString, UClass*>& B) { return A.Key.Compare(B.Key, ESearchCase::CaseSensitive) < 0; });
		return Kinds;
	}

	// "modifier" for UInputModifier: what the error messages call an entry.
	FString WhatOf(UClass* Base)
	{
		const FString Name = Base->GetName();
		return (Name.StartsWith(TEXT("Input"), ESearchCase::CaseSensitive) ? Name.RightChop(5) : Name).ToLower();
	}
}

UObject* FInputInstancedObjects::ReadOne(const FJsonValue& Value, const FString& ArrayPointer, int32 Index, UClass* Base, UObject& Outer,
	FContentErrorList& Errors)
{
	const FString Pointer = FJsonPointer::Append(ArrayPointer, Index);
	FString Type;
	// A plain string is the type itself, so its error belongs at the entry ("/triggers/0"); the
	// object form moves it to "/triggers/0/type".
	FString TypePointer = Pointer;
	const FJsonObject* Properties = nullptr;
	if (const FJsonObject* Fields = Value.TryGetObject())
	{
		FContentObjectReader Reader(*Fields, Pointer, Errors);
		const bool bHasType = Reader.ReadString(TEXT("type"), Type);
		TypePointer = Reader.PointerOf(TEXT("type"));
		Properties = Reader.ReadObject(TEXT("properties"), FContentObjectReader::EPresence::Optional);
		Reader.RejectUnknownFields();
		// Checked only after the other fields are read, so their errors are reported along with
		// the missing type.
		if (!bHasType)
		{
			return nullptr;
		}
	}
	else if (!Value.TryGetString(Type))
	{
		Errors.Add(Pointer, FContentObjectReader::WrongType(*FString::Printf(TEXT("a %s's type or an object"), *WhatOf(Base)), Value));
		return nullptr;
	}
	const TArray<TPair<FString, UClass*>> Kinds = KindsOf(Base);
	const TPair<FString, UClass*>* Kind =
		Kinds.FindByPredicate([&Type](const TPair<FString, UClass*>& Entry) { return Entry.Key.Equals(Type, ESearchCase::CaseSensitive); });
	if (!Kind)
	{
		TArray<FString> Names;
		for (const TPair<FString, UClass*>& Entry : Kinds)
		{
			Names.Add(Entry.Key);
		}
		Errors.Add(TypePointer, FString::Printf(TEXT("unknown %s '%s' (%ss: %s)"), *WhatOf(Base), *Type, *WhatOf(Base), *FString::Join(Names, TEXT(", "))));
		return nullptr;
	}
	// Two entries of one kind share an Outer, so each needs a name of its own; with the same name,
	// the second would take the place of the first.
	UObject* Object = NewObject<UObject>(&Outer, Kind->Value, MakeUniqueObjectName(&Outer, Kind->Value));
	if (Properties)
	{
		const FPropertyImportResult Result = ImportObjectProperties(*Object, *Properties, EPropertyWriteContext::ClassDefaults);
		Errors.AddImportErrors(FJsonPointer::Append(Pointer, TEXT("properties")), Result);
	}
	// Returned even if some properties could not be imported; only Errors tells.
	return Object;
}
