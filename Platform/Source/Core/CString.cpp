/*
 * Wide-string helpers for length, copying, comparison and number parsing. The unbounded
 * comparisons call the bounded ones with the largest count, and Atoi goes through Strtoi, so each
 * pair shares one set of rules.
 */
#include "Misc/CString.h"

#include <cwchar>
#include <limits>

#include "Misc/AssertionMacros.h"

int32 FCString::Strlen(const TCHAR* String)
{
	return String ? static_cast<int32>(std::wcslen(String)) : 0;
}

TCHAR* FCString::Strcpy(TCHAR* Dest, const TCHAR* Src)
{
	return std::wcscpy(Dest, Src);
}

TCHAR* FCString::Strncpy(TCHAR* Dest, const TCHAR* Src, int32 MaxLen)
{
	// MaxLen counts the terminator: copying "abcdef" with MaxLen 4 leaves "abc". A MaxLen of 0
	// would leave no place for the terminator written below.
	checkf(MaxLen > 0, TEXT("Strncpy needs room for at least the terminator, got MaxLen %d"), MaxLen);
	int32 Index = 0;
	for (; Index < MaxLen - 1 && Src[Index] != 0; ++Index)
	{
		Dest[Index] = Src[Index];
	}
	Dest[Index] = 0;
	return Dest;
}

int32 FCString::Strcmp(const TCHAR* String1, const TCHAR* String2)
{
	return Strncmp(String1, String2, std::numeric_limits<SIZE_T>::max());
}

int32 FCString::Stricmp(const TCHAR* String1, const TCHAR* String2)
{
	return Strnicmp(String1, String2, std::numeric_limits<SIZE_T>::max());
}

int32 FCString::Strncmp(const TCHAR* String1, const TCHAR* String2, SIZE_T Count)
{
	for (SIZE_T Index = 0; Index < Count; ++Index)
	{
		const TCHAR A = String1[Index];
		const TCHAR B = String2[Index];
		if (A != B)
		{
			return A < B ? -1 : 1;
		}
		// Both characters are equal here, so a zero means both strings ended together; a shorter
		// string has already differed at its terminator.
		if (A == 0)
		{
			break;
		}
	}
	return 0;
}

int32 FCString::Strnicmp(const TCHAR* String1, const TCHAR* String2, SIZE_T Count)
{
	for (SIZE_T Index = 0; Index < Count; ++Index)
	{
		const TCHAR A = FChar::ToLower(String1[Index]);
		const TCHAR B = FChar::ToLower(String2[Index]);
		if (A != B)
		{
			return A < B ? -1 : 1;
		}
		if (A == 0)
		{
			break;
		}
	}
	return 0;
}

int32 FCString::Atoi(const TCHAR* String)
{
	return Strtoi(String, nullptr, 10);
}

float FCString::Atof(const TCHAR* String)
{
	return static_cast<float>(std::wcstod(String, nullptr));
}

int32 FCString::Strtoi(const TCHAR* Start, TCHAR** End, int32 Base)
{
	// Parsed in 64 bits so out-of-range text can be clamped: "3000000000" gives 2147483647. End is
	// set by the parse, whether or not the value is clamped.
	const long long Value = std::wcstoll(Start, End, Base);
	if (Value > std::numeric_limits<int32>::max())
	{
		return std::numeric_limits<int32>::max();
	}
	if (Value < std::numeric_limits<int32>::min())
	{
		return std::numeric_limits<int32>::min();
	}
	return static_cast<int32>(Value);
}
