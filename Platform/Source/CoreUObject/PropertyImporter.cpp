/*
 * Reads JSON fields into scratch copies of the members they name and copies them back once the
 * whole import is free of errors. ImportMembers finds and vets each field, ImportMember makes the
 * scratch copy and queues it in Pending, and Commit empties the queue. Struct fields are written
 * inside the scratch copy of their member and need no entry of their own. Result and Written serve
 * every nesting level, so one error deep in a subobject stops the entire commit.
 */
#include "PropertyImporter.h"
#include "Dom/JsonObject.h"
#include "UObject/Function.h"
#include "UObject/UnrealType.h"
#include <new>

FPropertyImporter::FPropertyImporter(EPropertyWriteContext InContext, FPropertyImportResult& InResult)
	: Context(InContext)
	, Result(InResult)
{
}

FPropertyImporter::~FPropertyImporter()
{
	// Frees what Commit did not write, after an error or when it was not called. A successful
	// Commit empties Pending, so nothing is freed twice.
	for (const FPendingWrite& Write : Pending)
	{
		FreeScratch(*Write.Property, Write.Scratch);
	}
}

void FPropertyImporter::ImportMembers(UObject& Object, const FJsonObject& Values, const FString& PathPrefix)
{
	for (const FJsonObject::FField& Field : Values.GetFields())
	{
		const FString Path = JoinPath(PathPrefix, Field.Name);
		const FProperty* Property = FindField(*Object.GetClass(), Field.Name, Path);
		if (!Property || IsWrittenAlready(*Property, &Object, Path))
		{
			continue;
		}

		// An object of fields for a member holding a default subobject writes the subobject's own properties.
		const FObjectProperty* ObjectProperty = CastField<FObjectProperty>(Property);
		const FJsonObject* SubobjectValues = Field.Value.TryGetObject();
		if (ObjectProperty && !CastField<FClassProperty>(Property) && SubobjectValues)
		{
			FString Refusal;
			// Here the reference itself stays as it is and only the object behind it changes, so
			// CanWriteThrough is asked in place of CanWrite.
			if (!CanWriteThrough(*Property, Context, &Refusal))
			{
				AddError(Path, Refusal);
				continue;
			}
			UObject* Subobject = ObjectProperty->GetObjectPropertyValue(Property->ContainerPtrToValuePtr(&Object));
			// The object must lie inside Object. Otherwise the fields would change an asset or
			// actor that this member merely points to and that others may share.
			if (!Subobject || !Subobject->IsInOuter(&Object))
			{
				AddError(Path, Subobject ? FString::Printf(TEXT("wrong type: an object of fields writes into a subobject, and '%s' is not one of '%s'"),
									*Subobject->GetPathName(), *Object.GetName())
										 : FString(TEXT("wrong type: an object of fields writes into a subobject, and this member holds none")));
				continue;
			}
			// Recurses with the path so far, so a field 'Damage' under 'Weapon' is reported as
			// 'Weapon.Damage'.
			ImportMembers(*Subobject, *SubobjectValues, Path);
			continue;
		}

		FString Refusal;
		if (!CanWrite(*Property, Context, &Refusal))
		{
			AddError(Path, Refusal);
			continue;
		}
		ImportMember(*Property, &Object, Field.Value, Path);
	}
}

void FPropertyImporter::ImportMember(const FProperty& Property, void* Container, const FJsonValue& Value, const FString& Path)
{
	// Container must already hold an initialised value for this property, as it is copied from
	// below, and must stay in place until Commit, because Pending keeps this address.
	void* Dest = Property.ContainerPtrToValuePtr(Container);
	void* Scratch = ::operator new(static_cast<size_t>(Property.GetSize()), std::align_val_t(static_cast<size_t>(Property.GetMinAlignment())));
	Property.InitializeValue(Scratch);
	// Starts from the current value, so that a struct given only some of its fields keeps the others.
	Property.CopyCompleteValue(Scratch, Dest);
	if (ImportValue(Property, Value, Scratch, Path))
	{
		Pending.Add(FPendingWrite{&Property, Dest, Scratch});
	}
	else
	{
		FreeScratch(Property, Scratch);
	}
}

bool FPropertyImporter::Commit()
{
	// Looks at all errors in Result, not just those of queued members. The scratch values stay in
	// Pending and are left to the destructor.
	if (!Result.IsSuccess())
	{
		return false;
	}
	for (const FPendingWrite& Write : Pending)
	{
		Write.Property->CopyCompleteValue(Write.Dest, Write.Scratch);
		FreeScratch(*Write.Property, Write.Scratch);
	}
	Pending.Empty();
	return true;
}

bool FPropertyImporter::ImportStructFields(const UStruct& Struct, const FJsonObject& Values, void* Dest, const FString& Path)
{
	// Success is judged by whether the error count grew. That covers unknown, repeated and refused
	// fields as well as nested failures, while the loop still goes through every field.
	const int32 ErrorsBefore = NumErrors();
	for (const FJsonObject::FField& Field : Values.GetFields())
	{
		const FString FieldPath = JoinPath(Path, Field.Name);
		const FProperty* Property = FindField(Struct, Field.Name, FieldPath);
		if (!Property || IsWrittenAlready(*Property, Dest, FieldPath))
		{
			continue;
		}
		FString Refusal;
		if (!CanWrite(*Property, Context, &Refusal))
		{
			AddError(FieldPath, Refusal);
			continue;
		}
		// Dest is already a scratch value of the member being imported: its fields are written in place.
		ImportValue(*Property, Field.Value, Property->ContainerPtrToValuePtr(Dest), FieldPath);
	}
	return NumErrors() == ErrorsBefore;
}

const FProperty* FPropertyImporter::FindField(const UStruct& Struct, const FString& Name, const FString& Path)
{
	// FName compares without case, so the exact spelling is checked by string.
	const FProperty* CaseInsensitiveMatch = nullptr;
	for (TFieldIterator<FProperty> It(&Struct); It; ++It)
	{
		const FString PropertyName = It->GetName();
		if (PropertyName.Equals(Name, ESearchCase::CaseSensitive))
		{
			return *It;
		}
		// Only the first loose match is kept, and the search continues because an exact match
		// further on takes precedence.
		if (!CaseInsensitiveMatch && PropertyName.Equals(Name, ESearchCase::IgnoreCase))
		{
			CaseInsensitiveMatch = *It;
		}
	}
	if (CaseInsensitiveMatch)
	{
		AddWarning(Path, FString::Printf(TEXT("'%s' matches the property '%s' only without regard to case"), *Name,
							 *CaseInsensitiveMatch->GetName()));
		return CaseInsensitiveMatch;
	}
	AddError(Path, FString::Printf(TEXT("unknown name: %s has no %s '%s'"), *CppNameOf(Struct),
					   dynamic_cast<const UFunction*>(&Struct) ? TEXT("parameter") : TEXT("property"), *Name));
	return nullptr;
}

bool FPropertyImporter::IsWrittenAlready(const FProperty& Property, const void* Container, const FString& Path)
{
	// Both container and property are compared. A struct at offset 0 has the same address as its
	// owner, and elements of an array of structs share their properties, so neither alone would
	// identify a member.
	for (const TPair<const void*, const FProperty*>& Entry : Written)
	{
		if (Entry.Key == Container && Entry.Value == &Property)
		{
			AddError(Path, FString::Printf(TEXT("'%s' is written more than once"), *Property.GetName()));
			return true;
		}
	}
	// The check also records the member, so it must be called once per field. A field refused
	// later by the write rule still counts as written.
	Written.Add(TPair<const void*, const FProperty*>(Container, &Property));
	return false;
}

void FPropertyImporter::AddError(const FString& Path, const FString& Reason)
{
	Result.Errors.Add(FPropertyImportMessage{Path, Reason});
}

void FPropertyImporter::AddWarning(const FString& Path, const FString& Reason)
{
	Result.Warnings.Add(FPropertyImportMessage{Path, Reason});
	UE_LOG(LogPropertyImport, Warning, TEXT("%s"), *Result.Warnings.Last().ToString());
}

FString FPropertyImporter::JoinPath(const FString& Prefix, const FString& Name)
{
	return Prefix.IsEmpty() ? Name : Prefix + TEXT(".") + Name;
}

FString FPropertyImporter::CppNameOf(const UStruct& Struct)
{
	if (const UClass* Class = dynamic_cast<const UClass*>(&Struct))
	{
		return Class->GetPrefixCPP() + Class->GetName();
	}
	if (const UScriptStruct* ScriptStruct = dynamic_cast<const UScriptStruct*>(&Struct))
	{
		return ScriptStruct->GetStructCPPName();
	}
	return Struct.GetName();
}

void FPropertyImporter::FreeScratch(const FProperty& Property, void* Scratch)
{
	// The value must be destroyed before its storage goes, and the delete must name the same
	// alignment as the new in ImportMember.
	Property.DestroyValue(Scratch);
	::operator delete(Scratch, std::align_val_t(static_cast<size_t>(Property.GetMinAlignment())));
}
