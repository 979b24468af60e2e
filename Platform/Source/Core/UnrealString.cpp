/*
 * Implements FString over a std::wstring held in Data, with int32 lengths and INDEX_NONE for a
 * failed search. Searching, splitting and replacing go through FindImpl, which compares by length
 * using RangeMatches. The slicing methods clamp their arguments and build the result with the
 * counted constructor, so out-of-range requests give shorter or empty strings. Formatting passes
 * through PrintfImpl to FormatStringV, and narrow input is decoded as UTF-8.
 */
#include "Containers/UnrealString.h"

#include <algorithm>
#include <cstdarg>
#include <cstdint>

#include "Misc/AssertionMacros.h"
#include "StringFormat.h"
#include "Utf8Codec.h"

namespace
{
	bool IsPathSeparator(TCHAR Char) { return Char == TEXT('/') || Char == TEXT('\\'); }

	bool CharsMatch(TCHAR A, TCHAR B, ESearchCase::Type SearchCase)
	{
		return SearchCase == ESearchCase::CaseSensitive ? A == B : FChar::ToLower(A) == FChar::ToLower(B);
	}

	// Does no bounds checking: callers must make sure that both pointers have PatternLen
	// characters left.
	bool RangeMatches(const TCHAR* Text, const TCHAR* Pattern, int32 PatternLen, ESearchCase::Type SearchCase)
	{
		for (int32 Index = 0; Index < PatternLen; ++Index)
		{
			if (!CharsMatch(Text[Index], Pattern[Index], SearchCase))
			{
				return false;
			}
		}
		return true;
	}
}

// A null pointer gives an empty string.
FString::FString(const TCHAR* String)
{
	if (String)
	{
		Data = String;
	}
}

FString::FString(const ANSICHAR* String)
{
	if (String)
	{
		UE::Core::Private::AppendUtf8AsTChars(Data, String, std::char_traits<ANSICHAR>::length(String));
	}
}

// Count is an upper limit, as copying stops at the first terminator: 5 with "abc" gives "abc". A
// null String gives an empty result whatever the count.
FString::FString(int32 Count, const TCHAR* String)
{
	checkf(Count >= 0, TEXT("FString built from a negative count: %d"), Count);
	if (String)
	{
		const TCHAR* const End = std::find(String, String + Count, TCHAR(0));
		Data.assign(String, End);
	}
}

FString& FString::operator=(const TCHAR* String)
{
	if (String)
	{
		Data = String;
	}
	else
	{
		Data.clear();
	}
	return *this;
}

// A positive Slack keeps room for that many characters so later appends need not reallocate;
// otherwise the spare memory is offered back.
void FString::Empty(int32 Slack)
{
	Data.clear();
	if (Slack > 0)
	{
		Data.reserve(static_cast<size_t>(Slack));
	}
	else
	{
		Data.shrink_to_fit();
	}
}

TCHAR& FString::operator[](int32 Index)
{
	// Checked as a signed value, before the cast below would turn a negative index into a huge
	// one.
	checkf(IsValidIndex(Index), TEXT("String index out of bounds: %d from a string of length %d"), Index, Len());
	return Data[static_cast<size_t>(Index)];
}

const TCHAR& FString::operator[](int32 Index) const
{
	checkf(IsValidIndex(Index), TEXT("String index out of bounds: %d from a string of length %d"), Index, Len());
	return Data[static_cast<size_t>(Index)];
}

// The length test comes first, so RangeMatches never reads past the shorter string.
bool FString::Equals(const FString& Other, ESearchCase::Type SearchCase) const
{
	return Len() == Other.Len() && RangeMatches(**this, *Other, Len(), SearchCase);
}

int32 FString::Compare(const FString& Other, ESearchCase::Type SearchCase) const
{
	// Length-bounded, so embedded terminators do not cut the comparison short.
	const int32 CommonLen = std::min(Len(), Other.Len());
	for (int32 Index = 0; Index < CommonLen; ++Index)
	{
		const TCHAR A = SearchCase == ESearchCase::CaseSensitive ? Data[static_cast<size_t>(Index)] : FChar::ToLower(Data[static_cast<size_t>(Index)]);
		const TCHAR B = SearchCase == ESearchCase::CaseSensitive ? Other.Data[static_cast<size_t>(Index)] : FChar::ToLower(Other.Data[static_cast<size_t>(Index)]);
		if (A != B)
		{
			return A < B ? -1 : 1;
		}
	}
	// When the common part matches, the shorter string sorts first: "ab" against "abc" gives -1.
	return Len() == Other.Len() ? 0 : (Len() < Other.Len() ? -1 : 1);
}

FString operator+(const FString& Lhs, const FString& Rhs)
{
	FString Result(Lhs);
	// Append returns an lvalue reference, so without MoveTemp the return value would be a second
	// copy.
	return MoveTemp(Result.Append(Rhs));
}

// Reuses the buffer of a left operand that is about to expire, so a chain of additions grows one
// string and does not copy at every step.
FString operator+(FString&& Lhs, const FString& Rhs)
{
	return MoveTemp(Lhs.Append(Rhs));
}

FString operator+(const FString& Lhs, const TCHAR* Rhs)
{
	FString Result(Lhs);
	return MoveTemp(Result.Append(Rhs));
}

FString operator+(FString&& Lhs, const TCHAR* Rhs)
{
	return MoveTemp(Lhs.Append(Rhs));
}

// A null Lhs counts as empty, because the constructor accepts null.
FString operator+(const TCHAR* Lhs, const FString& Rhs)
{
	FString Result(Lhs);
	return MoveTemp(Result.Append(Rhs));
}

FString operator+(const FString& Lhs, TCHAR Rhs)
{
	FString Result(Lhs);
	return MoveTemp(Result.AppendChar(Rhs));
}

FString operator+(FString&& Lhs, TCHAR Rhs)
{
	return MoveTemp(Lhs.AppendChar(Rhs));
}

FString operator+(TCHAR Lhs, const FString& Rhs)
{
	FString Result;
	Result.AppendChar(Lhs);
	return MoveTemp(Result.Append(Rhs));
}

FString& FString::operator/=(const TCHAR* Str)
{
	return PathAppend(Str, FCString::Strlen(Str));
}

// Copies Lhs and joins into the copy, leaving both operands unchanged.
FString operator/(const FString& Lhs, const FString& Rhs)
{
	FString Result(Lhs);
	return MoveTemp(Result /= Rhs);
}

FString operator/(const FString& Lhs, const TCHAR* Rhs)
{
	FString Result(Lhs);
	return MoveTemp(Result /= Rhs);
}

FString operator/(const TCHAR* Lhs, const FString& Rhs)
{
	FString Result(Lhs);
	return MoveTemp(Result /= Rhs);
}

// Joins with one separator at the seam: "a" and "b", "a/" and "b", or "a/" and "/b" all give
// "a/b". Only one leading separator is dropped from Str, and an existing backslash is kept as it
// is. Str must be readable when StrLength is not 0 and this string is not empty.
FString& FString::PathAppend(const TCHAR* Str, int32 StrLength)
{
	if (IsEmpty())
	{
		// With nothing on the left, Str is taken unchanged, so a leading separator survives and an
		// absolute path stays absolute.
		return Append(Str, StrLength);
	}
	const bool bLeftEndsWithSeparator = IsPathSeparator(Data.back());
	if (StrLength == 0)
	{
		// As in the engine, joining an empty component leaves a trailing separator.
		return bLeftEndsWithSeparator ? *this : AppendChar(TEXT('/'));
	}
	const bool bRightStartsWithSeparator = IsPathSeparator(Str[0]);
	if (bLeftEndsWithSeparator && bRightStartsWithSeparator)
	{
		return Append(Str + 1, StrLength - 1);
	}
	if (!bLeftEndsWithSeparator && !bRightStartsWithSeparator)
	{
		AppendChar(TEXT('/'));
	}
	return Append(Str, StrLength);
}

FString& FString::AppendChar(TCHAR Char)
{
	Data += Char;
	return *this;
}

FString& FString::Append(const FString& Str)
{
	Data += Str.Data;
	return *this;
}

FString& FString::Append(const TCHAR* Str)
{
	if (Str)
	{
		Data += Str;
	}
	return *this;
}

// Copies exactly Count characters, without stopping at a terminator as the counted constructor
// does, so Str must hold that many.
FString& FString::Append(const TCHAR* Str, int32 Count)
{
	if (Str && Count > 0)
	{
		Data.append(Str, static_cast<size_t>(Count));
	}
	return *this;
}

FString FString::Left(int32 Count) const
{
	return FString(std::clamp(Count, 0, Len()), **this);
}

// Count is clamped before the subtraction, so chopping more than the length gives an empty string
// and a negative count chops nothing.
FString FString::LeftChop(int32 Count) const
{
	return FString(Len() - std::clamp(Count, 0, Len()), **this);
}

FString FString::Right(int32 Count) const
{
	const int32 Start = Len() - std::clamp(Count, 0, Len());
	return FString(Len() - Start, **this + Start);
}

FString FString::RightChop(int32 Count) const
{
	const int32 Start = std::clamp(Count, 0, Len());
	return FString(Len() - Start, **this + Start);
}

// Start -2 with Count 5 asks for the range -2 to 3 and returns the first three characters.
FString FString::Mid(int32 Start, int32 Count) const
{
	if (Count < 0)
	{
		return FString();
	}
	// The end is measured from the requested start, so a negative start eats into the count.
	const int64 RequestedEnd = static_cast<int64>(Start) + Count;
	// The end is computed in 64 bits above, so a very large Count cannot overflow. Clamping it to
	// no less than ClampedStart keeps the length from going negative.
	const int32 ClampedStart = std::clamp(Start, 0, Len());
	const int32 ClampedEnd = static_cast<int32>(std::clamp<int64>(RequestedEnd, ClampedStart, Len()));
	return FString(ClampedEnd - ClampedStart, **this + ClampedStart);
}

// Shared search behind Find, ParseIntoArray and Replace. SubStr is measured by SubStrLen, and an
// empty one never matches, which also makes Contains false for it.
int32 FString::FindImpl(const TCHAR* SubStr, int32 SubStrLen, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir,
	int32 StartPosition) const
{
	if (SubStrLen <= 0 || SubStrLen > Len())
	{
		return INDEX_NONE;
	}
	const int32 LastStart = Len() - SubStrLen;
	if (SearchDir == ESearchDir::FromStart)
	{
		// A start beyond LastStart simply skips the loop, so callers may continue from the very
		// end of the string.
		const int32 First = StartPosition == INDEX_NONE ? 0 : std::max(StartPosition, 0);
		for (int32 Index = First; Index <= LastStart; ++Index)
		{
			if (RangeMatches(**this + Index, SubStr, SubStrLen, SearchCase))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	// Searching backwards, StartPosition is an exclusive end that the whole match must lie before.
	// Looking for "abc" in "abcabc" from 5 begins at index 2 and finds the match at 0.
	const int32 SearchEnd = (StartPosition == INDEX_NONE || StartPosition > Len()) ? Len() : StartPosition;
	for (int32 Index = std::min(SearchEnd - SubStrLen, LastStart); Index >= 0; --Index)
	{
		if (RangeMatches(**this + Index, SubStr, SubStrLen, SearchCase))
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

int32 FString::Find(const TCHAR* SubStr, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir, int32 StartPosition) const
{
	return SubStr ? FindImpl(SubStr, FCString::Strlen(SubStr), SearchCase, SearchDir, StartPosition) : INDEX_NONE;
}

int32 FString::Find(const FString& SubStr, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir, int32 StartPosition) const
{
	return FindImpl(*SubStr, SubStr.Len(), SearchCase, SearchDir, StartPosition);
}

bool FString::Contains(const TCHAR* SubStr, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir) const
{
	return Find(SubStr, SearchCase, SearchDir) != INDEX_NONE;
}

bool FString::Contains(const FString& SubStr, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir) const
{
	return Find(SubStr, SearchCase, SearchDir) != INDEX_NONE;
}

bool FString::StartsWith(const TCHAR* Prefix, ESearchCase::Type SearchCase) const
{
	return StartsWith(FString(Prefix), SearchCase);
}

// An empty prefix is reported as no match, and so is a null one, which the pointer overload turns
// into an empty string.
bool FString::StartsWith(const FString& Prefix, ESearchCase::Type SearchCase) const
{
	return !Prefix.IsEmpty() && Prefix.Len() <= Len() && RangeMatches(**this, *Prefix, Prefix.Len(), SearchCase);
}

bool FString::EndsWith(const TCHAR* Suffix, ESearchCase::Type SearchCase) const
{
	return EndsWith(FString(Suffix), SearchCase);
}

bool FString::EndsWith(const FString& Suffix, ESearchCase::Type SearchCase) const
{
	return !Suffix.IsEmpty() && Suffix.Len() <= Len()
		&& RangeMatches(**this + (Len() - Suffix.Len()), *Suffix, Suffix.Len(), SearchCase);
}

FString FString::ToLower() const
{
	FString Result(*this);
	std::transform(Result.Data.begin(), Result.Data.end(), Result.Data.begin(), [](TCHAR Char) { return FChar::ToLower(Char); });
	return Result;
}

FString FString::ToUpper() const
{
	FString Result(*this);
	std::transform(Result.Data.begin(), Result.Data.end(), Result.Data.begin(), [](TCHAR Char) { return FChar::ToUpper(Char); });
	return Result;
}

FString FString::TrimStartAndEnd() const
{
	return TrimStart().TrimEnd();
}

FString FString::TrimStart() const
{
	int32 First = 0;
	while (First < Len() && FChar::IsWhitespace(Data[static_cast<size_t>(First)]))
	{
		++First;
	}
	return RightChop(First);
}

FString FString::TrimEnd() const
{
	int32 End = Len();
	while (End > 0 && FChar::IsWhitespace(Data[static_cast<size_t>(End - 1)]))
	{
		--End;
	}
	return Left(End);
}

// Cuts at the first match, or the last with FromEnd: "a=b=c" split at "=" from the end gives "a=b"
// and "c". Either output may be null, and both stay untouched when nothing is found.
bool FString::Split(const FString& InS, FString* LeftS, FString* RightS, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir) const
{
	const int32 Position = Find(InS, SearchCase, SearchDir);
	if (Position == INDEX_NONE)
	{
		return false;
	}
	// Both halves are taken before either output is written, since an output may be this string.
	FString LeftPart = Left(Position);
	FString RightPart = Mid(Position + InS.Len());
	if (LeftS)
	{
		*LeftS = MoveTemp(LeftPart);
	}
	if (RightS)
	{
		*RightS = MoveTemp(RightPart);
	}
	return true;
}

// Splits on case-sensitive matches of Delim. "a,,b" gives three pieces, or two with bCullEmpty. An
// empty string or delimiter gives no pieces at all.
int32 FString::ParseIntoArray(TArray<FString>& OutArray, const TCHAR* Delim, bool bCullEmpty) const
{
	OutArray.Reset();
	const int32 DelimLen = FCString::Strlen(Delim);
	if (IsEmpty() || DelimLen == 0)
	{
		return 0;
	}
	int32 PieceStart = 0;
	for (;;)
	{
		const int32 At = FindImpl(Delim, DelimLen, ESearchCase::CaseSensitive, ESearchDir::FromStart, PieceStart);
		// The last piece has no delimiter after it and runs to the end; for "a," that piece is
		// empty.
		const int32 PieceEnd = At == INDEX_NONE ? Len() : At;
		if (!bCullEmpty || PieceEnd > PieceStart)
		{
			OutArray.Emplace(PieceEnd - PieceStart, **this + PieceStart);
		}
		if (At == INDEX_NONE)
		{
			break;
		}
		PieceStart = At + DelimLen;
	}
	return OutArray.Num();
}

// Scans left to right without overlaps and never searches inserted text, so replacing "aa" with
// "b" in "aaa" gives "ba". A null To deletes the matches, because Append ignores null.
FString FString::Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase) const
{
	const int32 FromLen = FCString::Strlen(From);
	if (IsEmpty() || FromLen == 0)
	{
		return *this;
	}
	FString Result;
	int32 Copied = 0;
	for (int32 At = FindImpl(From, FromLen, SearchCase, ESearchDir::FromStart, 0); At != INDEX_NONE;
		 At = FindImpl(From, FromLen, SearchCase, ESearchDir::FromStart, At + FromLen))
	{
		Result.Append(**this + Copied, At - Copied);
		Result.Append(To);
		Copied = At + FromLen;
	}
	Result.Append(**this + Copied, Len() - Copied);
	return Result;
}

// Accepts one leading sign and at most one dot among the digits; exponent forms such as "1e5" are
// rejected.
bool FString::IsNumeric() const
{
	if (IsEmpty())
	{
		return false;
	}
	size_t Index = (Data[0] == TEXT('-') || Data[0] == TEXT('+')) ? 1 : 0;
	bool bHasDot = false;
	for (; Index < Data.size(); ++Index)
	{
		const TCHAR Char = Data[Index];
		if (Char == TEXT('.'))
		{
			if (bHasDot)
			{
				return false;
			}
			bHasDot = true;
		}
		else if (!FChar::IsDigit(Char))
		{
			return false;
		}
	}
	return true;
}

FString FString::FromInt(int32 Num)
{
	return Printf(TEXT("%d"), Num);
}

// Prints six decimals, strips trailing zeros and then pads back to the minimum. 2.0 passes through
// "2.000000" and "2." to become "2.0" with a minimum of 1, or "2" with 0.
FString FString::SanitizeFloat(double InFloat, int32 InMinFractionalDigits)
{
	if (InFloat == 0.0)
	{
		// Folds -0.0 into 0.0.
		InFloat = 0.0;
	}
	FString Result = Printf(TEXT("%f"), InFloat);
	// Infinity and NaN print as words, which must not go through the zero trimming.
	if (!Result.IsNumeric())
	{
		return Result;
	}

	const size_t DotIndex = Result.Data.find(TEXT('.'));
	if (DotIndex == std::wstring::npos)
	{
		return Result;
	}
	size_t KeepLen = Result.Data.size();
	// The bound stops the trimming just after the dot, so zeros of the whole part are kept: 100
	// does not become 1.
	while (KeepLen > DotIndex + 1 && Result.Data[KeepLen - 1] == TEXT('0'))
	{
		--KeepLen;
	}
	Result.Data.resize(KeepLen);

	const size_t FractionalDigits = KeepLen - DotIndex - 1;
	const size_t MinFractionalDigits = static_cast<size_t>(std::max(InMinFractionalDigits, 0));
	if (FractionalDigits < MinFractionalDigits)
	{
		Result.Data.append(MinFractionalDigits - FractionalDigits, TEXT('0'));
	}
	else if (FractionalDigits == 0)
	{
		// No decimals remain and none were asked for, so the bare dot goes too.
		Result.Data.pop_back();
	}
	return Result;
}

FString FString::Join(const TArray<FString>& Items, const TCHAR* Separator)
{
	FString Result;
	for (int32 Index = 0; Index < Items.Num(); ++Index)
	{
		if (Index > 0)
		{
			Result.Append(Separator);
		}
		Result.Append(Items[Index]);
	}
	return Result;
}

FString FString::PrintfImpl(const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	FString Result;
	Result.Data = UE::Core::Private::FormatStringV(Format, Args);
	va_end(Args);
	return Result;
}

// Reads up to the first terminator and mixes in whole characters, not bytes. Unsigned
// multiplication wraps by definition, and an empty string hashes to the starting value.
uint32 GetTypeHash(const FString& String)
{
	// FNV-1a over the lower-cased characters, so strings equal under operator== hash alike.
	uint32 Hash = 2166136261u;
	for (const TCHAR* Char = *String; *Char; ++Char)
	{
		Hash ^= static_cast<uint32>(FChar::ToLower(*Char));
		Hash *= 16777619u;
	}
	return Hash;
}
