/*
 * Fixes the contract of the C string and character helpers: where copies stop, the sign of
 * comparisons, and where number parsing ends. The tests are independent and work on literals and
 * small local buffers.
 */
#include <gtest/gtest.h>

#include "CorePrinters.h"

TEST(FCString, StrncpyTruncatesAndAlwaysTerminates)
{
	TCHAR Buffer[6];
	// The filler makes any element that Strncpy writes visible.
	std::fill(std::begin(Buffer), std::end(Buffer), TEXT('#'));
	// The count includes the terminator: three characters and a null fill indexes 0 to 3, so index
	// 4 must still hold the filler.
	FCString::Strncpy(Buffer, TEXT("Stamina"), 4);
	EXPECT_STREQ(Buffer, TEXT("Sta"));
	EXPECT_EQ(Buffer[4], TEXT('#')) << "wrote past MaxLen";

	FCString::Strncpy(Buffer, TEXT("Stamina"), 6);
	EXPECT_STREQ(Buffer, TEXT("Stami"));

	FCString::Strncpy(Buffer, TEXT("ab"), 6);
	EXPECT_STREQ(Buffer, TEXT("ab"));

	// A count of 1 leaves room for the terminator alone.
	FCString::Strncpy(Buffer, TEXT("xyz"), 1);
	EXPECT_STREQ(Buffer, TEXT(""));
}

TEST(FCString, ComparisonsRespectCaseAndCount)
{
	EXPECT_EQ(FCString::Strcmp(TEXT("abc"), TEXT("abc")), 0);
	EXPECT_LT(FCString::Strcmp(TEXT("ABC"), TEXT("abc")), 0);
	// A prefix sorts before the longer string.
	EXPECT_LT(FCString::Strcmp(TEXT("ab"), TEXT("abc")), 0);
	EXPECT_EQ(FCString::Stricmp(TEXT("ABC"), TEXT("abc")), 0);
	EXPECT_GT(FCString::Stricmp(TEXT("abd"), TEXT("ABC")), 0);
	EXPECT_EQ(FCString::Strncmp(TEXT("abcX"), TEXT("abcY"), 3), 0);
	EXPECT_NE(FCString::Strncmp(TEXT("abcX"), TEXT("abcY"), 4), 0);
	EXPECT_EQ(FCString::Strnicmp(TEXT("ABCx"), TEXT("abcy"), 3), 0);
	// The count exceeds both lengths, so the comparison has to stop at the terminators.
	EXPECT_EQ(FCString::Strnicmp(TEXT("ab"), TEXT("AB"), 10), 0);
	EXPECT_EQ(FCString::Strlen(TEXT("Dodge")), 5);
	EXPECT_EQ(FCString::Strlen(TEXT("")), 0);

	TCHAR Copy[8];
	EXPECT_EQ(FCString::Strcpy(Copy, TEXT("Roll")), Copy);
	EXPECT_STREQ(Copy, TEXT("Roll"));
}

TEST(FCString, NumberParsing)
{
	EXPECT_EQ(FCString::Atoi(TEXT("42")), 42);
	// Leading spaces are skipped and parsing stops at the first character that is not a digit.
	EXPECT_EQ(FCString::Atoi(TEXT("  -17xyz")), -17);
	EXPECT_EQ(FCString::Atoi(TEXT("abc")), 0);
	EXPECT_FLOAT_EQ(FCString::Atof(TEXT("2.5")), 2.5f);
	EXPECT_FLOAT_EQ(FCString::Atof(TEXT("-1e2")), -100.0f);

	const TCHAR* Text = TEXT("ff rest");
	TCHAR* End = nullptr;
	EXPECT_EQ(FCString::Strtoi(Text, &End, 16), 255);
	// End is left on the first unparsed character, here the space after "ff" (15 * 16 + 15 = 255).
	EXPECT_EQ(End, Text + 2);
}

TEST(FChar, ClassificationAndAsciiCaseMapping)
{
	EXPECT_EQ(FChar::ToLower(TEXT('Q')), TEXT('q'));
	EXPECT_EQ(FChar::ToUpper(TEXT('q')), TEXT('Q'));
	EXPECT_EQ(FChar::ToLower(TEXT('7')), TEXT('7'));
	EXPECT_EQ(FChar::ToUpper(TEXT('[')), TEXT('['));
	EXPECT_TRUE(FChar::IsDigit(TEXT('0')));
	EXPECT_FALSE(FChar::IsDigit(TEXT('a')));
	EXPECT_TRUE(FChar::IsAlpha(TEXT('z')));
	EXPECT_FALSE(FChar::IsAlpha(TEXT('_')));
	EXPECT_TRUE(FChar::IsWhitespace(TEXT('\t')));
	EXPECT_TRUE(FChar::IsWhitespace(TEXT('\n')));
	EXPECT_FALSE(FChar::IsWhitespace(TEXT('x')));
}
