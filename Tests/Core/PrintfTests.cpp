/*
 * Checks FString::Printf against written-out results, and against the C runtime for pointers,
 * whose text depends on the platform. The common conversions sit in one table that formats its
 * strings while it is being built, so the loop below it just compares. The other tests cover
 * output of up to 2000 characters and directives that are incomplete or unknown.
 */
#include <gtest/gtest.h>

#include "CorePrinters.h"

namespace
{
	// 200 does not fit a signed 8-bit integer, so a wrong sign extension would print -56.
	enum class ESmallEnum : uint8
	{
		Value = 200,
	};
}

TEST(FStringPrintf, FormatsTheCommonConversions)
{
	struct FCase
	{
		FString Actual;
		const TCHAR* Expected;
	};
	const FString Name(TEXT("Dodge"));
	// In the less usual rows, * takes the width 5 from the arguments, %hs reads narrow text as
	// UTF-8, and a null string prints as (null).
	const FCase Cases[] = {
		{FString::Printf(TEXT("%s roll"), *Name), TEXT("Dodge roll")},
		{FString::Printf(TEXT("%d|%i|%u"), -5, 7, 4000000000u), TEXT("-5|7|4000000000")},
		{FString::Printf(TEXT("%f"), 1.5), TEXT("1.500000")},
		{FString::Printf(TEXT("%.2f"), 3.14159f), TEXT("3.14")},
		{FString::Printf(TEXT("%5.1f|%-6d|%04d"), 2.34, 42, 7), TEXT("  2.3|42    |0007")},
		{FString::Printf(TEXT("%x %X %#x"), 255, 255, 255), TEXT("ff FF 0xff")},
		{FString::Printf(TEXT("%lld %llu"), -9000000000ll, 18000000000000000000ull), TEXT("-9000000000 18000000000000000000")},
		{FString::Printf(TEXT("%g %e"), 0.5, 1500.0), TEXT("0.5 1.500000e+03")},
		{FString::Printf(TEXT("%c%c"), TEXT('o'), static_cast<TCHAR>(0x2713)), TEXT("o\u2713")},
		{FString::Printf(TEXT("100%%")), TEXT("100%")},
		{FString::Printf(TEXT("%%d %d%%"), 3), TEXT("%d 3%")},
		{FString::Printf(TEXT("[%6s][%-6s][%.2s]"), TEXT("ab"), TEXT("ab"), TEXT("abcdef")), TEXT("[    ab][ab    ][ab]")},
		{FString::Printf(TEXT("[%*d]"), 5, 12), TEXT("[   12]")},
		{FString::Printf(TEXT("%hs"), "utf\xC3\xA9"), TEXT("utf\u00E9")},
		{FString::Printf(TEXT("%d"), ESmallEnum::Value), TEXT("200")},
		{FString::Printf(TEXT("%s"), static_cast<const TCHAR*>(nullptr)), TEXT("(null)")},
		{FString::Printf(TEXT("plain")), TEXT("plain")},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_STREQ(*Case.Actual, Case.Expected);
	}
}

TEST(FStringPrintf, PointerFormatMatchesTheCRuntime)
{
	int32 Value = 0;
	char Expected[64];
	std::snprintf(Expected, sizeof(Expected), "%p", static_cast<void*>(&Value));
	EXPECT_STREQ(TCHAR_TO_UTF8(*FString::Printf(TEXT("%p"), &Value)), Expected);
}

TEST(FStringPrintf, LongOutputsAreNotTruncated)
{
	FString Long;
	for (int32 Index = 0; Index < 1500; ++Index)
	{
		// The repeating alphabet makes a lost or shifted stretch show up in the comparison below.
		Long.AppendChar(static_cast<TCHAR>(TEXT('a') + Index % 26));
	}
	const FString Formatted = FString::Printf(TEXT("<%s>%d"), *Long, 9);
	// 1500 letters plus the two brackets and the digit.
	ASSERT_EQ(Formatted.Len(), 1503);
	EXPECT_TRUE(Formatted.StartsWith(TEXT("<abc")));
	EXPECT_TRUE(Formatted.EndsWith(TEXT(">9")));
	EXPECT_TRUE(Formatted.Mid(1, 1500).Equals(Long));

	const FString Padded = FString::Printf(TEXT("%2000d"), 1);
	// Here the length comes from the field width alone: 1999 spaces and then the 1.
	ASSERT_EQ(Padded.Len(), 2000);
	EXPECT_EQ(Padded[1999], TEXT('1'));
	EXPECT_EQ(Padded[0], TEXT(' '));

	// One digit, the point and 300 decimals.
	EXPECT_EQ(FString::Printf(TEXT("%.300f"), 1.0).Len(), 302);
}

TEST(FStringPrintf, IncompleteOrUnknownDirectivesPrintAsWritten)
{
	EXPECT_STREQ(*FString::Printf(TEXT("50%")), TEXT("50%"));
	// The unknown %y consumes no argument, so the 1 is still there for %d.
	EXPECT_STREQ(*FString::Printf(TEXT("%y%d"), 1), TEXT("%y1"));
}
