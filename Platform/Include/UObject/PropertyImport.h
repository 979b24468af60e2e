#pragma once

#include "CoreMinimal.h"
#include "UObject/PropertyWriteRule.h"

class FJsonObject;
class FJsonValue;
class FProperty;
class UFunction;
class UObject;

COREUOBJECT_API DECLARE_LOG_CATEGORY_EXTERN(LogPropertyImport, Log, All);

// One problem of an import, at the property path it concerns ("Attributes.MaxHealth", "WeaponClass[1]").
struct FPropertyImportMessage
{
	FString Path;
	FString Reason;

	FString ToString() const { return Path + TEXT(": ") + Reason; }
};

// Everything one import call found. With any error, the import wrote nothing.
struct FPropertyImportResult
{
	TArray<FPropertyImportMessage> Errors;
	// Accepted, but worth fixing: a name that matches only without regard to case.
	TArray<FPropertyImportMessage> Warnings;

	bool IsSuccess() const { return Errors.IsEmpty(); }
	// Each message on a line of its own, errors first.
	FString ToString() const;
};

// Writes the fields of Values to the properties of Object of the same names, each through the import of its
// property kind and the write rule of the context. All or nothing: on any error Object is left unchanged.
COREUOBJECT_API FPropertyImportResult ImportObjectProperties(UObject& Object, const FJsonObject& Values,
	EPropertyWriteContext Context);

// One property of Object by name, as an event graph's set step writes it.
COREUOBJECT_API FPropertyImportResult ImportPropertyByName(UObject& Object, const FString& Name, const FJsonValue& Value,
	EPropertyWriteContext Context);

// Writes content's arguments for a call of Function into Parms, a parameter block the caller constructed.
// Each field names an input parameter; parameters it does not name keep their value. Struct fields follow the
// event-graph rule. All or nothing, as above.
COREUOBJECT_API FPropertyImportResult ImportFunctionArguments(const UFunction& Function, const FJsonObject& Arguments,
	void* Parms);

// The same with the arguments in the order of Function's input parameters, as a montage notify gives them.
// A message's path starts at the argument's index ("[1]", "[0].X"); more arguments than input parameters is
// an error at the path "".
COREUOBJECT_API FPropertyImportResult ImportFunctionArgumentsInOrder(const UFunction& Function, const TArray<FJsonValue>& Arguments,
	void* Parms);
