#include "CoreMinimal.h"
#include "CorePrinters.h"
#include <gtest/gtest.h>

// Pickup type names and stamina action names travel as text and are compared without regard to case.
TEST(NameKeys, PickupAndStaminaNamesIgnoreCase)
{
	const TCHAR* const Keys[] = {TEXT("Peanuts"), TEXT("Vodka"), TEXT("Rum"), TEXT("Beer"), TEXT("Dodge"), TEXT("HeavyAttack"),
		TEXT("ALL"), TEXT("Pickup")};
	for (const TCHAR* Key : Keys)
	{
		const FString Lower = FString(Key).ToLower();
		const FString Upper = FString(Key).ToUpper();
		EXPECT_TRUE(FString(Key) == Lower) << *Lower;
		EXPECT_TRUE(Upper == FString(Key)) << *Upper;
		EXPECT_TRUE(FName(Key) == FName(*Lower)) << *Lower;
		EXPECT_TRUE(FName(*Upper) == FName(Key)) << *Upper;
	}
	EXPECT_FALSE(FString(TEXT("Rum")) == FString(TEXT("Rums")));
	EXPECT_FALSE(FString(TEXT("Dodge")) == FString());
	EXPECT_FALSE(FName(TEXT("Beer")) == FName(TEXT("Bear")));
}
