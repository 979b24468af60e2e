#pragma once

#include "CoreMinimal.h"
#include "UObject/PropertyImport.h"

class FProperty;
class UStruct;

// One import call: the messages it gathers and the values it will write. Members are imported into scratch
// values and written only by Commit, after every field was read without an error.
class FPropertyImporter
{
public:
	FPropertyImporter(EPropertyWriteContext InContext, FPropertyImportResult& InResult);
	~FPropertyImporter();

	FPropertyImporter(const FPropertyImporter&) = delete;
	FPropertyImporter& operator=(const FPropertyImporter&) = delete;

	// The fields of Values into the properties of Object (of its class) by name, under the write rule.
	void ImportMembers(UObject& Object, const FJsonObject& Values, const FString& PathPrefix);
	// A value for Property into a member at Container, through a scratch value; no write rule.
	void ImportMember(const FProperty& Property, void* Container, const FJsonValue& Value, const FString& Path);
	// Writes what was imported, unless there was an error. Returns whether it wrote.
	bool Commit();

	// Imports Value into Dest, a value of Property; false (with the errors reported) if it could not.
	bool ImportValue(const FProperty& Property, const FJsonValue& Value, void* Dest, const FString& Path);
	// The fields of Values into the fields of Struct at Dest, under the write rule.
	bool ImportStructFields(const UStruct& Struct, const FJsonObject& Values, void* Dest, const FString& Path);

	// The property of Struct named Name: exactly, else without regard to case (with a warning). Null, with an
	// error, when there is none.
	const FProperty* FindField(const UStruct& Struct, const FString& Name, const FString& Path);

	void AddError(const FString& Path, const FString& Reason);
	void AddWarning(const FString& Path, const FString& Reason);
	EPropertyWriteContext GetContext() const { return Context; }
	int32 NumErrors() const { return Result.Errors.Num(); }

	static FString JoinPath(const FString& Prefix, const FString& Name);
	// "AActor", "UAttributeComponent", "FVector": the C++ name of a reflected class or struct.
	static FString CppNameOf(const UStruct& Struct);

private:
	struct FPendingWrite
	{
		const FProperty* Property;
		void* Dest;
		void* Scratch;
	};

	bool IsWrittenAlready(const FProperty& Property, const void* Container, const FString& Path);
	static void FreeScratch(const FProperty& Property, void* Scratch);

	EPropertyWriteContext Context;
	FPropertyImportResult& Result;
	TArray<FPendingWrite> Pending;
	// Members written by this call, so that two spellings of one name are not both taken.
	TArray<TPair<const void*, const FProperty*>> Written;
};
