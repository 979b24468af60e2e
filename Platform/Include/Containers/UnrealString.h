#pragma once

#include <limits>
#include <string>

#include "Containers/Array.h"
#include "Containers/StringConv.h"
#include "CoreTypes.h"
#include "Misc/CString.h"
#include "Templates/IsValidVariadicFunctionArg.h"

/**
 * Mutable string of TCHARs. Equality and ordering through the operators ignore letter case, as the
 * engine's do; use Equals or Compare with ESearchCase::CaseSensitive for an exact comparison.
 */
class FString
{
public:
	FString() = default;
	FString(const FString&) = default;
	FString(FString&&) noexcept = default;
	FString& operator=(const FString&) = default;
	FString& operator=(FString&&) noexcept = default;
	~FString() = default;

	FString(const TCHAR* String);
	/** Decodes the string as UTF-8. */
	FString(const ANSICHAR* String);
	/** Takes up to Count characters of String, stopping early at a terminator. */
	FString(int32 Count, const TCHAR* String);

	FString& operator=(const TCHAR* String);

	/** Never null: an empty string gives "". */
	const TCHAR* operator*() const { return Data.c_str(); }

	int32 Len() const { return static_cast<int32>(Data.size()); }
	bool IsEmpty() const { return Data.empty(); }
	bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Len(); }

	/** Clears the string, keeping room for Slack characters. */
	void Empty(int32 Slack = 0);
	/** Clears the string and keeps its allocation. */
	void Reset() { Data.clear(); }

	TCHAR& operator[](int32 Index);
	const TCHAR& operator[](int32 Index) const;

	bool Equals(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;
	/** Negative, zero or positive as this string orders before, with or after Other. */
	int32 Compare(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;

	friend bool operator==(const FString& Lhs, const FString& Rhs) { return Lhs.Equals(Rhs, ESearchCase::IgnoreCase); }
	friend bool operator==(const FString& Lhs, const TCHAR* Rhs) { return FCString::Stricmp(*Lhs, Rhs ? Rhs : TEXT("")) == 0; }
	friend bool operator<(const FString& Lhs, const FString& Rhs) { return Lhs.Compare(Rhs, ESearchCase::IgnoreCase) < 0; }

	FString& operator+=(const FString& Str) { return Append(Str); }
	FString& operator+=(const TCHAR* Str) { return Append(Str); }
	FString& operator+=(TCHAR Char) { return AppendChar(Char); }

	friend FString operator+(const FString& Lhs, const FString& Rhs);
	friend FString operator+(FString&& Lhs, const FString& Rhs);
	friend FString operator+(const FString& Lhs, const TCHAR* Rhs);
	friend FString operator+(FString&& Lhs, const TCHAR* Rhs);
	friend FString operator+(const TCHAR* Lhs, const FString& Rhs);
	friend FString operator+(const FString& Lhs, TCHAR Rhs);
	friend FString operator+(FString&& Lhs, TCHAR Rhs);
	friend FString operator+(TCHAR Lhs, const FString& Rhs);

	/** Appends a path component, joining with exactly one '/'. */
	FString& operator/=(const FString& Str) { return PathAppend(*Str, Str.Len()); }
	FString& operator/=(const TCHAR* Str);

	friend FString operator/(const FString& Lhs, const FString& Rhs);
	friend FString operator/(const FString& Lhs, const TCHAR* Rhs);
	friend FString operator/(const TCHAR* Lhs, const FString& Rhs);

	FString& AppendChar(TCHAR Char);
	FString& Append(const FString& Str);
	FString& Append(const TCHAR* Str);
	FString& Append(const TCHAR* Str, int32 Count);

	FString Left(int32 Count) const;
	FString LeftChop(int32 Count) const;
	FString Right(int32 Count) const;
	FString RightChop(int32 Count) const;
	/** Clamps both ends to the string, so out-of-range requests give the overlapping part or "". */
	FString Mid(int32 Start, int32 Count = std::numeric_limits<int32>::max()) const;

	/**
	 * Index of SubStr, or INDEX_NONE (also for an empty SubStr). From the start, the search begins at
	 * StartPosition; from the end, a match must end at or before StartPosition.
	 */
	int32 Find(const TCHAR* SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
		ESearchDir::Type SearchDir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const;
	int32 Find(const FString& SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
		ESearchDir::Type SearchDir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const;

	bool Contains(const TCHAR* SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
		ESearchDir::Type SearchDir = ESearchDir::FromStart) const;
	bool Contains(const FString& SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
		ESearchDir::Type SearchDir = ESearchDir::FromStart) const;

	/** An empty prefix or suffix never matches. */
	bool StartsWith(const TCHAR* Prefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	bool StartsWith(const FString& Prefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	bool EndsWith(const TCHAR* Suffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	bool EndsWith(const FString& Suffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;

	FString ToLower() const;
	FString ToUpper() const;

	FString TrimStartAndEnd() const;
	FString TrimStart() const;
	FString TrimEnd() const;

	/** Splits around the first (or last) occurrence of InS; outputs may be null and are untouched when InS is absent. */
	bool Split(const FString& InS, FString* LeftS, FString* RightS, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
		ESearchDir::Type SearchDir = ESearchDir::FromStart) const;

	/** Replaces OutArray with the pieces between case-sensitive occurrences of Delim; returns their count. */
	int32 ParseIntoArray(TArray<FString>& OutArray, const TCHAR* Delim, bool bCullEmpty = true) const;

	FString Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;

	/** An optional sign, then digits with at most one '.'; the engine also accepts a lone sign or '.'. */
	bool IsNumeric() const;

	static FString FromInt(int32 Num);
	/** Shortest fixed-point form with at least MinFractionalDigits decimals: 1.0, 0.25, -2.5. */
	static FString SanitizeFloat(double InFloat, int32 InMinFractionalDigits = 1);
	static FString Join(const TArray<FString>& Items, const TCHAR* Separator);

	/**
	 * printf-style formatting with the engine's rules: %s takes a const TCHAR* (pass *String) and %c
	 * a TCHAR; %hs takes a UTF-8 const ANSICHAR*.
	 */
	template <typename... Types>
	static FString Printf(const TCHAR* Format, Types... Args)
	{
		UE_STATIC_ASSERT_VALID_VARARGS(Types);
		return PrintfImpl(Format, UE::Core::Private::ToVarArg(Args)...);
	}

private:
	static FString PrintfImpl(const TCHAR* Format, ...);

	FString& PathAppend(const TCHAR* Str, int32 StrLength);
	int32 FindImpl(const TCHAR* SubStr, int32 SubStrLen, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir, int32 StartPosition) const;

	std::wstring Data;
};

/** Case-insensitive, consistent with FString's operator==. */
CORE_API uint32 GetTypeHash(const FString& String);
