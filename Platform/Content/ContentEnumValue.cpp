/*
 * Looks an optional field's string up among the enum's short value names, matching case exactly. A
 * field that yields no string and an unknown name both return false with OutValue untouched; the
 * unknown name also adds an error listing the names.
 */
#include "ContentEnumValue.h"
#include "ContentErrorList.h"
#include "ContentObjectReader.h"

bool FContentEnumValue::ReadValue(FContentObjectReader& Reader, const TCHAR* Field, const TCHAR* What, const UEnum& Enum, int64& OutValue)
{
	FString Name;
	if (!Reader.ReadString(Field, Name, FContentObjectReader::EPresence::Optional))
	{
		return false;
	}
	TArray<FString> Names;
	for (int32 Index = 0; Index < Enum.NumEnums(); ++Index)
	{
		const FString ValueName = Enum.GetNameStringByIndex(Index);
		if (ValueName.Equals(Name, ESearchCase::CaseSensitive))
		{
			OutValue = Enum.GetValueByIndex(Index);
			return true;
		}
		Names.Add(ValueName);
	}
	Reader.GetErrors().Add(Reader.PointerOf(Field), FString::Printf(TEXT("unknown %s '%s' (%s)"), What, *Name, *FString::Join(Names, TEXT(", "))));
	return false;
}
