/*
 * Imports JSON into the properties of an object or the parameters of a function, all or nothing
 * per call. An FPropertyImporter reads the values into scratch storage and gathers messages in the
 * result; Commit, the final step, copies the values out only if no error was recorded. Callers
 * therefore learn of failure from the returned result, not from a partly changed target.
 */
#include "UObject/PropertyImport.h"
#include "PropertyImporter.h"
#include "Dom/JsonObject.h"
#include "UObject/Function.h"
#include "UObject/UnrealType.h"

DEFINE_LOG_CATEGORY(LogPropertyImport);

namespace
{
	bool IsInputParameter(const FProperty& Param)
	{
		// CPF_OutParm alone marks an output, but together with CPF_ConstParm, as on a const
		// reference, the parameter still counts as an input.
		return Param.HasAnyPropertyFlags(CPF_Parm) && !Param.HasAnyPropertyFlags(CPF_ReturnParm)
			&& !(Param.HasAnyPropertyFlags(CPF_OutParm) && !Param.HasAnyPropertyFlags(CPF_ConstParm));
	}
}

FString FPropertyImportResult::ToString() const
{
	TArray<FString> Lines;
	for (const FPropertyImportMessage& Error : Errors)
	{
		Lines.Add(TEXT("error: ") + Error.ToString());
	}
	for (const FPropertyImportMessage& Warning : Warnings)
	{
		Lines.Add(TEXT("warning: ") + Warning.ToString());
	}
	return FString::Join(Lines, TEXT("\n"));
}

FPropertyImportResult ImportObjectProperties(UObject& Object, const FJsonObject& Values, EPropertyWriteContext Context)
{
	FPropertyImportResult Result;
	FPropertyImporter Importer(Context, Result);
	Importer.ImportMembers(Object, Values, FString());
	Importer.Commit();
	return Result;
}

FPropertyImportResult ImportPropertyByName(UObject& Object, const FString& Name, const FJsonValue& Value, EPropertyWriteContext Context)
{
	FJsonObject Values;
	// Wrapping the value in an object of one field puts it under the same name lookup and write
	// rule as a full import.
	Values.SetField(Name, Value);
	return ImportObjectProperties(Object, Values, Context);
}

FPropertyImportResult ImportFunctionArguments(const UFunction& Function, const FJsonObject& Arguments, void* Parms)
{
	FPropertyImportResult Result;
	FPropertyImporter Importer(EPropertyWriteContext::EventGraph, Result);
	TArray<const FProperty*> Written;
	for (const FJsonObject::FField& Field : Arguments.GetFields())
	{
		const FProperty* Param = Importer.FindField(Function, Field.Name, Field.Name);
		if (!Param)
		{
			continue;
		}
		if (!IsInputParameter(*Param))
		{
			Importer.AddError(Field.Name, FString::Printf(TEXT("'%s' is an output of %s, not an argument"), *Param->GetName(),
											  *Function.GetName()));
			continue;
		}
		// FindField also matches without regard to case, so 'Damage' and 'damage' can reach one
		// parameter. ImportMember does not check for repeats itself.
		if (Written.Contains(Param))
		{
			Importer.AddError(Field.Name, FString::Printf(TEXT("'%s' is written more than once"), *Param->GetName()));
			continue;
		}
		Written.Add(Param);
		Importer.ImportMember(*Param, Parms, Field.Value, Field.Name);
	}
	Importer.Commit();
	return Result;
}

FPropertyImportResult ImportFunctionArgumentsInOrder(const UFunction& Function, const TArray<FJsonValue>& Arguments, void* Parms)
{
	FPropertyImportResult Result;
	FPropertyImporter Importer(EPropertyWriteContext::EventGraph, Result);
	TArray<const FProperty*> Inputs;
	for (const FProperty* Param : Function.GetOwnProperties())
	{
		if (IsInputParameter(*Param))
		{
			Inputs.Add(Param);
		}
	}
	// Too many arguments end the call before anything is imported. Fewer are accepted, and the
	// parameters left over keep what Parms already holds.
	if (Arguments.Num() > Inputs.Num())
	{
		Importer.AddError(FString(), FString::Printf(TEXT("%s takes %d parameter(s), and %d argument(s) are given"), *Function.GetName(), Inputs.Num(),
										 Arguments.Num()));
		return Result;
	}
	for (int32 Index = 0; Index < Arguments.Num(); ++Index)
	{
		Importer.ImportMember(*Inputs[Index], Parms, Arguments[Index], FString::Printf(TEXT("[%d]"), Index));
	}
	Importer.Commit();
	return Result;
}
