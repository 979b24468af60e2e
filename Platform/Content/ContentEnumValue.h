#pragma once

#include "CoreMinimal.h"
#include "UObject/Enum.h"

class FContentObjectReader;

// An optional field holding the name of one of an enum's values, spelt as the enum does.
class FContentEnumValue
{
public:
	template <typename EnumType>
	static bool Read(FContentObjectReader& Reader, const TCHAR* Field, const TCHAR* What, EnumType& OutValue)
	{
		int64 Value = 0;
		if (!ReadValue(Reader, Field, What, *StaticEnum<EnumType>(), Value))
		{
			return false;
		}
		OutValue = static_cast<EnumType>(Value);
		return true;
	}

private:
	static bool ReadValue(FContentObjectReader& Reader, const TCHAR* Field, const TCHAR* What, const UEnum& Enum, int64& OutValue);
};
