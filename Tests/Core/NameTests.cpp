#include <gtest/gtest.h>

#include "CorePrinters.h"

namespace
{
	// Names are created during static initialisation by generated code; this one must work too.
	const FName GStaticInitName(TEXT("StaticInit_PickupKey"));
}

TEST(FName, ComparesWithoutCaseAndKeepsTheFirstSpelling)
{
	// Unique spellings so no other test has registered them first.
	const FName First(TEXT("NameTest_Dodge"));
	const FName Later(TEXT("nametest_dodge"));
	const FName Ansi("NAMETEST_DODGE");
	const FName FromString(FString(TEXT("NameTest_DODGE")));

	EXPECT_EQ(First, Later);
	EXPECT_EQ(First, Ansi);
	EXPECT_EQ(First, FromString);
	EXPECT_EQ(First.GetComparisonIndex(), Later.GetComparisonIndex());
	EXPECT_EQ(GetTypeHash(First), GetTypeHash(Later));
	EXPECT_STREQ(*Later.ToString(), TEXT("NameTest_Dodge"));
	EXPECT_STREQ(*Ansi.ToString(), TEXT("NameTest_Dodge"));

	FString Out;
	FromString.ToString(Out);
	EXPECT_STREQ(*Out, TEXT("NameTest_Dodge"));
}

TEST(FName, DistinctTextGivesDistinctNames)
{
	const FName Stamina(TEXT("NameTest_StaminaRegen"));
	const FName Health(TEXT("NameTest_HealthPickup"));
	const FName Suffixed(TEXT("NameTest_HealthPickup_1"));
	EXPECT_NE(Stamina, Health);
	EXPECT_NE(Health, Suffixed);
	EXPECT_STREQ(*Suffixed.ToString(), TEXT("NameTest_HealthPickup_1"));
}

TEST(FName, EmptyAndNoneInAnyCaseAreTheNoneName)
{
	const FName Cases[] = {FName(), FName(NAME_None), FName(TEXT("")), FName(TEXT("None")), FName(TEXT("none")),
		FName("NONE"), FName(FString()), FName(static_cast<const TCHAR*>(nullptr))};
	for (const FName& Name : Cases)
	{
		EXPECT_TRUE(Name.IsNone());
		EXPECT_TRUE(Name.IsValid());
		EXPECT_EQ(Name, NAME_None);
		EXPECT_STREQ(*Name.ToString(), TEXT("None"));
	}
	EXPECT_FALSE(FName(TEXT("NameTest_NotNone")).IsNone());
	EXPECT_NE(FName(TEXT("NameTest_NotNone")), NAME_None);
}

TEST(FName, ComparesWithStringsIgnoringCase)
{
	const FName Name(TEXT("NameTest_Stamina"));
	EXPECT_TRUE(Name == TEXT("nametest_STAMINA"));
	EXPECT_FALSE(Name == TEXT("NameTest_Stamin"));
	EXPECT_TRUE(Name != TEXT("Other"));
	EXPECT_TRUE(FName() == TEXT("none"));
	EXPECT_TRUE(FName() == TEXT(""));
	EXPECT_FALSE(Name == TEXT(""));
}

TEST(FName, ComparingWithAStringDoesNotRegisterIt)
{
	// If the comparison had interned this spelling, the later FName would display it instead.
	EXPECT_FALSE(FName(TEXT("NameTest_Jump")) == TEXT("nametest_jumpkick"));
	EXPECT_STREQ(*FName(TEXT("NameTest_JumpKick")).ToString(), TEXT("NameTest_JumpKick"));
}

TEST(FName, LexicalLessIgnoresCaseWhileFastLessIsByIndex)
{
	const FName Zebra(TEXT("NameTest_zebra"));
	const FName Apple(TEXT("NameTest_Apple"));
	EXPECT_TRUE(Apple.LexicalLess(Zebra));
	EXPECT_FALSE(Zebra.LexicalLess(Apple));
	EXPECT_FALSE(Apple.LexicalLess(FName(TEXT("nametest_apple"))));
	// Zebra was registered first, so it has the lower index.
	EXPECT_TRUE(Zebra.FastLess(Apple));
}

TEST(FName, StaticInitialisationNamesShareTheTable)
{
	EXPECT_EQ(GStaticInitName, FName(TEXT("staticinit_pickupkey")));
	EXPECT_STREQ(*GStaticInitName.ToString(), TEXT("StaticInit_PickupKey"));
}

TEST(FName, WorksAsAMapKey)
{
	TMap<FName, int32> Stamina;
	Stamina.Add(FName(TEXT("NameTest_Sprint")), 10);
	Stamina.Add(FName(TEXT("nametest_sprint")), 20);
	EXPECT_EQ(Stamina.Num(), 1);
	EXPECT_EQ(Stamina.FindRef(FName(TEXT("NAMETEST_SPRINT"))), 20);
}
