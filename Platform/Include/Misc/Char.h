#pragma once

#include "CoreTypes.h"

/**
 * Character classification and case mapping. Case mapping is ASCII-only on purpose: every
 * case-insensitive comparison in Core (FString, FName, hashing) must agree regardless of locale.
 */
struct FChar
{
	static constexpr TCHAR ToUpper(TCHAR Char)
	{
		return (Char >= TEXT('a') && Char <= TEXT('z')) ? static_cast<TCHAR>(Char - (TEXT('a') - TEXT('A'))) : Char;
	}

	static constexpr TCHAR ToLower(TCHAR Char)
	{
		return (Char >= TEXT('A') && Char <= TEXT('Z')) ? static_cast<TCHAR>(Char + (TEXT('a') - TEXT('A'))) : Char;
	}

	static constexpr bool IsDigit(TCHAR Char) { return Char >= TEXT('0') && Char <= TEXT('9'); }

	static constexpr bool IsAlpha(TCHAR Char)
	{
		return (Char >= TEXT('a') && Char <= TEXT('z')) || (Char >= TEXT('A') && Char <= TEXT('Z'));
	}

	static constexpr bool IsWhitespace(TCHAR Char)
	{
		return Char == TEXT(' ') || (Char >= TEXT('\t') && Char <= TEXT('\r'));
	}
};
