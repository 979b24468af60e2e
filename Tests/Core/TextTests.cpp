/*
 * Checks that text built from strings, names and numbers reads back as the same characters, and
 * that emptiness and equality follow from that content.
 */
#include <gtest/gtest.h>

#include "CorePrinters.h"

TEST(FText, FactoriesKeepTheirText)
{
	EXPECT_STREQ(*FText::FromString(TEXT("Health Potion")).ToString(), TEXT("Health Potion"));
	EXPECT_STREQ(*FText::FromName(FName(TEXT("TextTest_Pickup"))).ToString(), TEXT("TextTest_Pickup"));
	EXPECT_STREQ(*FText::FromName(NAME_None).ToString(), TEXT("None"));
	// Digits come out ungrouped, so no thousands separator appears.
	EXPECT_STREQ(*FText::AsNumber(1234567).ToString(), TEXT("1234567"));
	EXPECT_STREQ(*FText::AsNumber(-42).ToString(), TEXT("-42"));
}

TEST(FText, EmptinessAndEquality)
{
	EXPECT_TRUE(FText().IsEmpty());
	EXPECT_TRUE(FText::GetEmpty().IsEmpty());
	EXPECT_TRUE(FText::FromString(FString()).IsEmpty());
	EXPECT_FALSE(FText::FromString(TEXT("x")).IsEmpty());

	EXPECT_TRUE(FText::FromString(TEXT("Stamina")).EqualTo(FText::FromString(TEXT("Stamina"))));
	// Equality is case-sensitive: a differing first letter is enough to fail.
	EXPECT_FALSE(FText::FromString(TEXT("Stamina")).EqualTo(FText::FromString(TEXT("stamina"))));
	EXPECT_TRUE(FText::GetEmpty().EqualTo(FText()));
}
