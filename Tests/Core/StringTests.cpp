/*
 * Fixes how FString behaves where its rules are easy to get wrong. The equality operators and
 * hashing ignore case, whereas Equals and ParseIntoArray respect it by default. Out-of-range
 * positions and counts are clamped, and an empty search text counts as not found. The tests are
 * independent and work on literals; those that check spelling go through a helper that compares
 * characters exactly. Later groups cover paths, splitting, parsing, replacing and number
 * formatting.
 */
#include <gtest/gtest.h>

#include "CorePrinters.h"

namespace
{
	// operator== ignores case, so exact expectations compare the characters directly.
	void ExpectExact(const FString& Actual, const TCHAR* Expected)
	{
		EXPECT_STREQ(*Actual, Expected);
	}
}

TEST(FStringEquality, OperatorsIgnoreCaseButEqualsDefaultsToCaseSensitive)
{
	const FString Dodge(TEXT("Dodge"));
	EXPECT_TRUE(Dodge == FString(TEXT("dODGE")));
	EXPECT_TRUE(Dodge == TEXT("DODGE"));
	EXPECT_TRUE(TEXT("dodge") == Dodge);
	EXPECT_FALSE(Dodge != TEXT("dodge"));
	EXPECT_TRUE(Dodge != TEXT("Dodges"));

	// Equals without a second argument respects case, unlike the operators above.
	EXPECT_FALSE(Dodge.Equals(TEXT("dodge")));
	EXPECT_TRUE(Dodge.Equals(TEXT("dodge"), ESearchCase::IgnoreCase));
	EXPECT_TRUE(Dodge.Equals(TEXT("Dodge")));
}

TEST(FStringEquality, CompareAndLessAgreeWithCaseRules)
{
	EXPECT_LT(FString(TEXT("apple")).Compare(TEXT("Banana"), ESearchCase::IgnoreCase), 0);
	// Case-sensitively 'B' (66) sorts before 'a' (97).
	EXPECT_GT(FString(TEXT("apple")).Compare(TEXT("Banana"), ESearchCase::CaseSensitive), 0);
	EXPECT_EQ(FString(TEXT("ABC")).Compare(TEXT("abc"), ESearchCase::IgnoreCase), 0);
	// A string sorts before a longer one that starts with it.
	EXPECT_LT(FString(TEXT("ab")).Compare(TEXT("abc")), 0);

	EXPECT_TRUE(FString(TEXT("apple")) < FString(TEXT("Banana")));
	// Neither string is less than the other, which agrees with the two being equal.
	EXPECT_FALSE(FString(TEXT("ABC")) < FString(TEXT("abc")));
	EXPECT_FALSE(FString(TEXT("abc")) < FString(TEXT("ABC")));
}

TEST(FStringEquality, HashIsCaseInsensitiveLikeEquality)
{
	// Keys that compare equal must hash alike, or a map could store both spellings as separate
	// entries.
	EXPECT_EQ(GetTypeHash(FString(TEXT("Stamina"))), GetTypeHash(FString(TEXT("STAMINA"))));
	EXPECT_NE(GetTypeHash(FString(TEXT("Stamina"))), GetTypeHash(FString(TEXT("Stamina2"))));
}

TEST(FStringConstruction, NullAndEmptyGiveAnEmptyTerminatedString)
{
	const FString Empty;
	// Dereferencing an empty string gives a real terminated buffer, so it can be handed to
	// functions that expect C text.
	ASSERT_NE(*Empty, nullptr);
	EXPECT_STREQ(*Empty, TEXT(""));
	// The casts choose between the wide and the narrow constructor; both accept null.
	EXPECT_TRUE(FString(static_cast<const TCHAR*>(nullptr)).IsEmpty());
	EXPECT_TRUE(FString(static_cast<const ANSICHAR*>(nullptr)).IsEmpty());
	EXPECT_EQ(FString(3, TEXT("abcdef")).Len(), 3);
	// A count beyond the text stops at the terminator instead of reading past it.
	ExpectExact(FString(10, TEXT("abc")), TEXT("abc"));
}

TEST(FStringConstruction, AnsiInputIsDecodedAsUtf8AndRoundTrips)
{
	const FString Decoded("Caf\xC3\xA9 \xE2\x9C\x93");
	// The bytes C3 A9 form one character and E2 9C 93 another, so Caf, the accented letter, the
	// space and the check mark make six.
	ASSERT_EQ(Decoded.Len(), 6);
	EXPECT_EQ(Decoded[3], static_cast<TCHAR>(0xE9));
	EXPECT_EQ(Decoded[5], static_cast<TCHAR>(0x2713));
	EXPECT_STREQ(TCHAR_TO_UTF8(*Decoded), "Caf\xC3\xA9 \xE2\x9C\x93");
	EXPECT_STREQ(UTF8_TO_TCHAR("Caf\xC3\xA9"), TEXT("Caf\u00E9"));

	const FTCHARToUTF8 Converted(*Decoded);
	// Length counts UTF-8 bytes: 3 + 2 + 1 + 3 = 9.
	EXPECT_EQ(Converted.Length(), 9);

	// A truncated sequence must not swallow the character after it.
	const FString Broken("a\xC3" "b");
	// C3 announces a second byte, but b is not a continuation, so the result is a, the replacement
	// character and b. The literal is written in two pieces because b is also a hex digit and
	// would join the escape.
	ASSERT_EQ(Broken.Len(), 3);
	EXPECT_EQ(Broken[1], static_cast<TCHAR>(0xFFFD));
	EXPECT_EQ(Broken[2], TEXT('b'));
}

TEST(FStringConcatenation, OperatorsOnBothSides)
{
	const FString Base(TEXT("Stam"));
	ExpectExact(Base + TEXT("ina"), TEXT("Stamina"));
	ExpectExact(TEXT(">") + Base, TEXT(">Stam"));
	ExpectExact(Base + TEXT('!'), TEXT("Stam!"));
	ExpectExact(TEXT('!') + Base, TEXT("!Stam"));
	ExpectExact(Base + FString(TEXT("ina")), TEXT("Stamina"));

	FString Accumulated;
	Accumulated += TEXT("a");
	Accumulated += FString(TEXT("b"));
	Accumulated += TEXT('c');
	// AppendChar returns the string, which allows the chaining, and the count 2 takes ef and
	// leaves out g.
	Accumulated.AppendChar(TEXT('d')).Append(TEXT("efg"), 2);
	ExpectExact(Accumulated, TEXT("abcdef"));
}

TEST(FStringPaths, JoinWithExactlyOneSlash)
{
	struct FCase
	{
		const TCHAR* Left;
		const TCHAR* Right;
		const TCHAR* Expected;
	};
	// Slashes on both sides collapse into one. An empty left side adds no leading slash, but an
	// empty right side still leaves a trailing one.
	const FCase Cases[] = {
		{TEXT("Content"), TEXT("Maps"), TEXT("Content/Maps")},
		{TEXT("Content/"), TEXT("Maps"), TEXT("Content/Maps")},
		{TEXT("Content"), TEXT("/Maps"), TEXT("Content/Maps")},
		{TEXT("Content/"), TEXT("/Maps"), TEXT("Content/Maps")},
		{TEXT(""), TEXT("Maps"), TEXT("Maps")},
		{TEXT("Content"), TEXT(""), TEXT("Content/")},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Case.Left));
		// The raw pointer and the FString overload must agree on every row.
		ExpectExact(FString(Case.Left) / Case.Right, Case.Expected);
		ExpectExact(FString(Case.Left) / FString(Case.Right), Case.Expected);
	}
	FString Path(TEXT("A"));
	Path /= TEXT("B");
	Path /= FString(TEXT("C"));
	ExpectExact(Path, TEXT("A/B/C"));
}

TEST(FStringSubstrings, LeftRightMidClampOutOfRangeRequests)
{
	const FString S(TEXT("Attack"));
	ExpectExact(S.Left(3), TEXT("Att"));
	// Negative counts act as zero, and counts beyond the six characters act as the full length.
	ExpectExact(S.Left(-1), TEXT(""));
	ExpectExact(S.Left(100), TEXT("Attack"));
	ExpectExact(S.Right(4), TEXT("tack"));
	ExpectExact(S.Right(100), TEXT("Attack"));
	ExpectExact(S.Right(0), TEXT(""));
	// The chop versions say how much to remove, not how much to keep, so 2 leaves four characters.
	ExpectExact(S.LeftChop(2), TEXT("Atta"));
	ExpectExact(S.LeftChop(100), TEXT(""));
	ExpectExact(S.RightChop(2), TEXT("tack"));
	// A negative chop removes nothing.
	ExpectExact(S.RightChop(-5), TEXT("Attack"));
	ExpectExact(S.Mid(2), TEXT("tack"));
	ExpectExact(S.Mid(2, 2), TEXT("ta"));
	ExpectExact(S.Mid(4, 100), TEXT("ck"));
	ExpectExact(S.Mid(100, 2), TEXT(""));
	// The count runs from the requested start, so a negative start shortens the result.
	ExpectExact(S.Mid(-2, 4), TEXT("At"));
	// A negative count gives an empty result; it does not mean the rest of the string.
	ExpectExact(S.Mid(1, -1), TEXT(""));
	ExpectExact(FString().Mid(0, 3), TEXT(""));
}

TEST(FStringSearch, FindHonoursCaseDirectionAndStart)
{
	// The three spellings start at 0, 6 and 12, so the index returned tells which one matched.
	const FString S(TEXT("Dodge_dodge_DODGE"));
	EXPECT_EQ(S.Find(TEXT("dodge")), 0);
	EXPECT_EQ(S.Find(TEXT("dodge"), ESearchCase::CaseSensitive), 6);
	EXPECT_EQ(S.Find(TEXT("DODGE"), ESearchCase::CaseSensitive), 12);
	EXPECT_EQ(S.Find(TEXT("dodge"), ESearchCase::IgnoreCase, ESearchDir::FromEnd), 12);
	// Starting at 1 passes over the match at 0.
	EXPECT_EQ(S.Find(TEXT("dodge"), ESearchCase::IgnoreCase, ESearchDir::FromStart, 1), 6);
	// From the end, a match has to finish at or before the start position.
	EXPECT_EQ(S.Find(TEXT("dodge"), ESearchCase::IgnoreCase, ESearchDir::FromEnd, 12), 6);
	// The earliest match ends at 5, which is past the limit of 4.
	EXPECT_EQ(S.Find(TEXT("dodge"), ESearchCase::IgnoreCase, ESearchDir::FromEnd, 4), INDEX_NONE);
	EXPECT_EQ(S.Find(FString(TEXT("_d"))), 5);
}

TEST(FStringSearch, FindReportsNothingForAbsentEmptyOrOversizedNeedles)
{
	const FString S(TEXT("Roll"));
	EXPECT_EQ(S.Find(TEXT("x")), INDEX_NONE);
	// Differs from strstr, which finds an empty text at the start.
	EXPECT_EQ(S.Find(TEXT("")), INDEX_NONE);
	EXPECT_EQ(S.Find(static_cast<const TCHAR*>(nullptr)), INDEX_NONE);
	EXPECT_EQ(S.Find(TEXT("Rolled")), INDEX_NONE);
	EXPECT_EQ(FString().Find(TEXT("a")), INDEX_NONE);
	// A start past the end finds nothing, while a negative start on the next line is treated as 0.
	EXPECT_EQ(S.Find(TEXT("l"), ESearchCase::IgnoreCase, ESearchDir::FromStart, 100), INDEX_NONE);
	EXPECT_EQ(S.Find(TEXT("R"), ESearchCase::IgnoreCase, ESearchDir::FromStart, -7), 0);
	EXPECT_FALSE(S.Contains(TEXT("")));
	EXPECT_TRUE(S.Contains(TEXT("OL")));
	EXPECT_FALSE(S.Contains(TEXT("OL"), ESearchCase::CaseSensitive));
}

TEST(FStringSearch, StartsAndEndsWith)
{
	const FString S(TEXT("Pickup_Health"));
	EXPECT_TRUE(S.StartsWith(TEXT("pickup")));
	EXPECT_FALSE(S.StartsWith(TEXT("pickup"), ESearchCase::CaseSensitive));
	EXPECT_TRUE(S.EndsWith(TEXT("HEALTH")));
	EXPECT_FALSE(S.EndsWith(TEXT("HEALTH"), ESearchCase::CaseSensitive));
	EXPECT_FALSE(S.StartsWith(TEXT("Pickup_Health_Large")));
	// An empty prefix or suffix does not match, unlike the standard library's starts_with.
	EXPECT_FALSE(S.StartsWith(TEXT("")));
	EXPECT_FALSE(S.EndsWith(FString()));
}

TEST(FStringSplit, SplitsAroundFirstOrLastMatch)
{
	const FString S(TEXT("Key=Value=More"));
	FString Left;
	FString Right;
	ASSERT_TRUE(S.Split(TEXT("="), &Left, &Right));
	ExpectExact(Left, TEXT("Key"));
	ExpectExact(Right, TEXT("Value=More"));
	// Searching from the end cuts at the second equals sign, so the first one stays in the left
	// part.
	ASSERT_TRUE(S.Split(TEXT("="), &Left, &Right, ESearchCase::IgnoreCase, ESearchDir::FromEnd));
	ExpectExact(Left, TEXT("Key=Value"));
	ExpectExact(Right, TEXT("More"));

	// The default search ignores case, so key matches at position 0 and leaves nothing on the
	// left.
	ASSERT_TRUE(S.Split(TEXT("key"), &Left, &Right));
	ExpectExact(Left, TEXT(""));
	ExpectExact(Right, TEXT("=Value=More"));
	// A null output pointer means that half is not wanted.
	ASSERT_TRUE(S.Split(TEXT("More"), nullptr, &Right));
	ExpectExact(Right, TEXT(""));
}

TEST(FStringSplit, LeavesOutputsAloneWhenNothingMatches)
{
	// The marker text reveals a Split that clears or writes its outputs before it knows there is a
	// match.
	FString Left(TEXT("untouched"));
	FString Right(TEXT("untouched"));
	EXPECT_FALSE(FString(TEXT("abc")).Split(TEXT(":"), &Left, &Right));
	EXPECT_FALSE(FString(TEXT("abc")).Split(TEXT(""), &Left, &Right));
	EXPECT_FALSE(FString().Split(TEXT(":"), &Left, &Right));
	ExpectExact(Left, TEXT("untouched"));
	ExpectExact(Right, TEXT("untouched"));
}

TEST(FStringSplit, OutputMayAliasTheSource)
{
	FString S(TEXT("Head.Tail"));
	FString Right;
	// S is both source and left output. The right part must be taken before S is overwritten, or
	// it would be cut from Head instead of Head.Tail.
	ASSERT_TRUE(S.Split(TEXT("."), &S, &Right));
	ExpectExact(S, TEXT("Head"));
	ExpectExact(Right, TEXT("Tail"));
}

TEST(FStringParse, ParseIntoArrayCullsEmptyPiecesOnRequest)
{
	// The stale entry shows that parsing replaces the array's contents and does not append to
	// them.
	TArray<FString> Pieces{TEXT("stale")};
	// Cutting at the four commas gives five pieces: empty, a, empty, b, empty. Culling leaves two.
	EXPECT_EQ(FString(TEXT(",a,,b,")).ParseIntoArray(Pieces, TEXT(",")), 2);
	ASSERT_EQ(Pieces.Num(), 2);
	ExpectExact(Pieces[0], TEXT("a"));
	ExpectExact(Pieces[1], TEXT("b"));

	// Without culling, the leading, middle and trailing empty pieces keep their places.
	EXPECT_EQ(FString(TEXT(",a,,b,")).ParseIntoArray(Pieces, TEXT(","), false), 5);
	ExpectExact(Pieces[0], TEXT(""));
	ExpectExact(Pieces[2], TEXT(""));
	ExpectExact(Pieces[4], TEXT(""));

	// The delimiter is matched as a whole, so the double colon leaves no empty piece between the
	// words.
	EXPECT_EQ(FString(TEXT("one::two")).ParseIntoArray(Pieces, TEXT("::")), 2);
	ExpectExact(Pieces[1], TEXT("two"));
	// The delimiter match is case-sensitive.
	EXPECT_EQ(FString(TEXT("aXbxc")).ParseIntoArray(Pieces, TEXT("x")), 2);
	ExpectExact(Pieces[0], TEXT("aXb"));
	// An empty source still clears what the previous call left in the array.
	EXPECT_EQ(FString().ParseIntoArray(Pieces, TEXT(",")), 0);
	EXPECT_TRUE(Pieces.IsEmpty());
}

TEST(FStringTransform, ReplaceTrimAndCase)
{
	// The default search ignores case, so each of the four letters becomes bb.
	ExpectExact(FString(TEXT("Aa-aA")).Replace(TEXT("a"), TEXT("bb")), TEXT("bbbb-bbbb"));
	ExpectExact(FString(TEXT("Aa-aA")).Replace(TEXT("a"), TEXT(""), ESearchCase::CaseSensitive), TEXT("A-A"));
	// Replaced text is not searched again: the first two letters become a, the third is left over,
	// and the result is aa, not a.
	ExpectExact(FString(TEXT("aaa")).Replace(TEXT("aa"), TEXT("a")), TEXT("aa"));
	// An empty search text leaves the string alone instead of matching between characters.
	ExpectExact(FString(TEXT("abc")).Replace(TEXT(""), TEXT("x")), TEXT("abc"));

	// Tabs, carriage returns and line feeds are trimmed as well as spaces.
	ExpectExact(FString(TEXT(" \t Roll \r\n")).TrimStartAndEnd(), TEXT("Roll"));
	ExpectExact(FString(TEXT("  Roll  ")).TrimStart(), TEXT("Roll  "));
	ExpectExact(FString(TEXT("  Roll  ")).TrimEnd(), TEXT("  Roll"));
	ExpectExact(FString(TEXT("   ")).TrimStartAndEnd(), TEXT(""));

	ExpectExact(FString(TEXT("MiXeD 42")).ToLower(), TEXT("mixed 42"));
	ExpectExact(FString(TEXT("MiXeD 42")).ToUpper(), TEXT("MIXED 42"));
}

TEST(FStringNumbers, IsNumericFollowsTheEngineRules)
{
	struct FCase
	{
		const TCHAR* Text;
		bool bNumeric;
	};
	// One leading sign and one decimal point are accepted. A second point, an exponent, a space or
	// an empty text makes the string non-numeric.
	const FCase Cases[] = {
		{TEXT("42"), true},
		{TEXT("-3.5"), true},
		{TEXT("+7"), true},
		{TEXT(".5"), true},
		{TEXT("1.2.3"), false},
		{TEXT("1e5"), false},
		{TEXT(" 1"), false},
		{TEXT(""), false},
		{TEXT("abc"), false},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(FString(Case.Text).IsNumeric(), Case.bNumeric) << TCHAR_TO_UTF8(Case.Text);
	}
}

TEST(FStringNumbers, FromIntSanitizeFloatAndJoin)
{
	ExpectExact(FString::FromInt(-1234), TEXT("-1234"));
	// At least one decimal is written by default, so a whole number still reads as a float.
	ExpectExact(FString::SanitizeFloat(1.0), TEXT("1.0"));
	ExpectExact(FString::SanitizeFloat(0.25), TEXT("0.25"));
	ExpectExact(FString::SanitizeFloat(-2.5), TEXT("-2.5"));
	// Negative zero loses its sign.
	ExpectExact(FString::SanitizeFloat(-0.0), TEXT("0.0"));
	ExpectExact(FString::SanitizeFloat(100.0), TEXT("100.0"));
	// The float nearest to 0.1 is about 0.1000000015; those extra digits must not reach the text.
	ExpectExact(FString::SanitizeFloat(0.1f), TEXT("0.1"));
	// The second argument is the minimum number of decimals: 0 drops the point entirely, and 3
	// pads 3.5 to 3.500.
	ExpectExact(FString::SanitizeFloat(3.0, 0), TEXT("3"));
	ExpectExact(FString::SanitizeFloat(3.5, 3), TEXT("3.500"));

	// The separator goes between elements, not after the last one, so an empty array gives an
	// empty string.
	ExpectExact(FString::Join(TArray<FString>{TEXT("a"), TEXT("b"), TEXT("c")}, TEXT(", ")), TEXT("a, b, c"));
	ExpectExact(FString::Join(TArray<FString>(), TEXT(", ")), TEXT(""));
}

TEST(FStringAccess, IndexingAndReset)
{
	FString S(TEXT("abc"));
	// Indexing gives write access to the character, and the length stays the same.
	S[1] = TEXT('X');
	ExpectExact(S, TEXT("aXc"));
	EXPECT_EQ(S.Len(), 3);
	S.Reset();
	EXPECT_TRUE(S.IsEmpty());
	// The string has to be usable again after Reset.
	S = TEXT("again");
	S.Empty();
	EXPECT_EQ(S.Len(), 0);
}
