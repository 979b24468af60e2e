/*
 * Keeps fields in a list searched by exact, case-sensitive name, so setting a name again replaces
 * its value in place, while a new name goes last.
 */
#include "Dom/JsonObject.h"

FJsonObject& FJsonObject::SetField(const FString& Name, FJsonValue Value)
{
	for (FField& Field : Fields)
	{
		if (Field.Name.Equals(Name, ESearchCase::CaseSensitive))
		{
			Field.Value = MoveTemp(Value);
			return *this;
		}
	}
	Fields.Add(FField{Name, MoveTemp(Value)});
	return *this;
}

const FJsonValue* FJsonObject::TryGetField(const FString& Name) const
{
	for (const FField& Field : Fields)
	{
		if (Field.Name.Equals(Name, ESearchCase::CaseSensitive))
		{
			return &Field.Value;
		}
	}
	return nullptr;
}
