/*
 * Reads typed fields out of one JSON object and reports what is wrong with them at their JSON
 * pointer. The typed readers go through Read, which records the name as known, and then check the
 * type; vectors and rotators use a nested reader over their own object. RejectUnknownFields
 * compares the object's fields with the recorded names, so it has to come after the last read. An
 * absent optional field gives false or null without an error, so only the error list tells it from
 * a bad one.
 */
#include "ContentObjectReader.h"
#include "ContentErrorList.h"
#include "JsonPointer.h"

FContentObjectReader::FContentObjectReader(const FJsonObject& InObject, FString InPointer, FContentErrorList& InErrors)
	: Object(InObject)
	, Pointer(MoveTemp(InPointer))
	, Errors(InErrors)
{
}

const FJsonValue* FContentObjectReader::Read(const TCHAR* Name, EPresence Presence)
{
	// Recorded even when the field is absent, so an optional name still appears among the valid
	// fields when an unknown one is reported.
	Known.Add(FString(Name));
	const FJsonValue* Value = Object.TryGetField(FString(Name));
	if (!Value && Presence == EPresence::Required)
	{
		// Reported at the enclosing object, as there is no value to point at.
		Errors.Add(Pointer, FString::Printf(TEXT("missing field '%s'"), Name));
	}
	return Value;
}

bool FContentObjectReader::ReadString(const TCHAR* Name, FString& OutValue, EPresence Presence)
{
	const FJsonValue* Value = Read(Name, Presence);
	if (!Value)
	{
		return false;
	}
	if (!Value->TryGetString(OutValue))
	{
		Errors.Add(PointerOf(Name), WrongType(TEXT("a string"), *Value));
		return false;
	}
	// An empty string is an error for an optional field too; the field has to be left out instead.
	if (OutValue.IsEmpty())
	{
		Errors.Add(PointerOf(Name), TEXT("the string is empty"));
		return false;
	}
	return true;
}

bool FContentObjectReader::ReadNumber(const TCHAR* Name, double& OutValue, EPresence Presence)
{
	const FJsonValue* Value = Read(Name, Presence);
	if (!Value)
	{
		return false;
	}
	if (!Value->TryGetNumber(OutValue))
	{
		Errors.Add(PointerOf(Name), WrongType(TEXT("a number"), *Value));
		return false;
	}
	return true;
}

bool FContentObjectReader::ReadInteger(const TCHAR* Name, int64& OutValue, EPresence Presence)
{
	const FJsonValue* Value = Read(Name, Presence);
	if (!Value)
	{
		return false;
	}
	if (!Value->TryGetInt64(OutValue))
	{
		Errors.Add(PointerOf(Name), WrongType(TEXT("an integer"), *Value));
		return false;
	}
	return true;
}

const FJsonObject* FContentObjectReader::ReadObject(const TCHAR* Name, EPresence Presence)
{
	const FJsonValue* Value = Read(Name, Presence);
	if (!Value)
	{
		return nullptr;
	}
	const FJsonObject* Result = Value->TryGetObject();
	if (!Result)
	{
		Errors.Add(PointerOf(Name), WrongType(TEXT("an object"), *Value));
	}
	return Result;
}

const TArray<FJsonValue>* FContentObjectReader::ReadArray(const TCHAR* Name, EPresence Presence)
{
	const FJsonValue* Value = Read(Name, Presence);
	if (!Value)
	{
		return nullptr;
	}
	const TArray<FJsonValue>* Result = Value->TryGetArray();
	if (!Result)
	{
		Errors.Add(PointerOf(Name), WrongType(TEXT("an array"), *Value));
	}
	return Result;
}

bool FContentObjectReader::ReadComponents(const TCHAR* Name, const TCHAR* const (&Components)[3], double (&OutValues)[3], EPresence Presence)
{
	const FJsonObject* Fields = ReadObject(Name, Presence);
	if (!Fields)
	{
		return false;
	}
	// Earlier fields may have left errors in the same list; only those added from here on fail
	// this one.
	const int32 ErrorsBefore = Errors.Num();
	FContentObjectReader Reader(*Fields, PointerOf(Name), Errors);
	for (int32 Index = 0; Index < 3; ++Index)
	{
		// A component left out is zero: {"Z": 50} reads as 0, 0, 50. A name outside the three,
		// such as "z", is rejected below.
		OutValues[Index] = 0.0;
		Reader.ReadNumber(Components[Index], OutValues[Index], EPresence::Optional);
	}
	Reader.RejectUnknownFields();
	return Errors.Num() == ErrorsBefore;
}

bool FContentObjectReader::ReadVector(const TCHAR* Name, FVector& OutValue, EPresence Presence)
{
	static const TCHAR* const Components[3] = {TEXT("X"), TEXT("Y"), TEXT("Z")};
	double Values[3];
	if (!ReadComponents(Name, Components, Values, Presence))
	{
		return false;
	}
	OutValue = FVector(Values[0], Values[1], Values[2]);
	return true;
}

bool FContentObjectReader::ReadRotator(const TCHAR* Name, FRotator& OutValue, EPresence Presence)
{
	static const TCHAR* const Components[3] = {TEXT("Pitch"), TEXT("Yaw"), TEXT("Roll")};
	double Values[3];
	if (!ReadComponents(Name, Components, Values, Presence))
	{
		return false;
	}
	// FRotator takes pitch, yaw and roll in this order, which Components has to match.
	OutValue = FRotator(Values[0], Values[1], Values[2]);
	return true;
}

void FContentObjectReader::RejectUnknownFields()
{
	for (const FJsonObject::FField& Field : Object.GetFields())
	{
		// Compared with case, so a field with the wrong capitals is reported as unknown.
		const bool bKnown = Known.ContainsByPredicate([&Field](const FString& Name) { return Name.Equals(Field.Name, ESearchCase::CaseSensitive); });
		if (!bKnown)
		{
			Errors.Add(PointerOf(Field.Name), FString::Printf(TEXT("unknown field '%s' (fields here: %s)"), *Field.Name,
												  *FString::Join(Known, TEXT(", "))));
		}
	}
}

FString FContentObjectReader::PointerOf(const FString& Name) const
{
	return FJsonPointer::Append(Pointer, Name);
}

FString FContentObjectReader::WrongType(const TCHAR* Expected, const FJsonValue& Value)
{
	// Only strings and numbers add their value; otherwise the type alone is given, so the message
	// does not grow with an object or array.
	return FString::Printf(TEXT("wrong type: expected %s, got %s"), Expected, Value.DescribeType())
		+ (Value.Type() == EJson::String || Value.Type() == EJson::Number ? TEXT(" ") + Value.ToString() : FString());
}
