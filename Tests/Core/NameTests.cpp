/*
 * Checks FName, a name type that stores its text once in a table shared by the whole process and
 * compares by table index and number, ignoring case. Entries outlive the test that made them, and
 * the first spelling registered is the one displayed later. The tests therefore use their own
 * spellings, and the order of construction inside a test matters. A number after a final
 * underscore is split off and stored apart from the text, so numbered names can share one entry.
 */
#include <gtest/gtest.h>

#include "AllocationCounter.h"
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
	// Differs from First only in case, so it resolves to the entry First created and displays
	// First's spelling.
	const FName Later(TEXT("nametest_dodge"));
	const FName Ansi("NAMETEST_DODGE");
	const FName FromString(FString(TEXT("NameTest_DODGE")));

	EXPECT_EQ(First, Later);
	EXPECT_EQ(First, Ansi);
	EXPECT_EQ(First, FromString);
	EXPECT_EQ(First.GetComparisonIndex(), Later.GetComparisonIndex());
	// Equal names must hash alike, or a map lookup with another spelling would miss.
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
	// The trailing _1 splits off, so this name has the same text as Health and differs from it by
	// its number alone.
	const FName Suffixed(TEXT("NameTest_HealthPickup_1"));
	EXPECT_NE(Stamina, Health);
	EXPECT_NE(Health, Suffixed);
	EXPECT_STREQ(*Suffixed.ToString(), TEXT("NameTest_HealthPickup_1"));
}

TEST(FName, EmptyAndNoneInAnyCaseAreTheNoneName)
{
	// Default, constant, empty, null and differently cased inputs must all lead to the same name.
	const FName Cases[] = {FName(), FName(NAME_None), FName(TEXT("")), FName(TEXT("None")), FName(TEXT("none")),
		FName("NONE"), FName(FString()), FName(static_cast<const TCHAR*>(nullptr))};
	for (const FName& Name : Cases)
	{
		EXPECT_TRUE(Name.IsNone());
		// None still counts as valid, so IsValid cannot stand in for an IsNone check.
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
	// A stored name must not match a string that is merely its prefix.
	EXPECT_FALSE(Name == TEXT("NameTest_Stamin"));
	EXPECT_TRUE(Name != TEXT("Other"));
	EXPECT_TRUE(FName() == TEXT("none"));
	// An empty string equals None, in line with constructing a name from one.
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
	// Keep Zebra ahead of Apple: the alphabetical order and the registration order must disagree
	// for the last check to tell them apart.
	const FName Zebra(TEXT("NameTest_zebra"));
	const FName Apple(TEXT("NameTest_Apple"));
	EXPECT_TRUE(Apple.LexicalLess(Zebra));
	EXPECT_FALSE(Zebra.LexicalLess(Apple));
	// Equal apart from case means neither name sorts before the other.
	EXPECT_FALSE(Apple.LexicalLess(FName(TEXT("nametest_apple"))));
	// Zebra was registered first, so it has the lower index.
	EXPECT_TRUE(Zebra.FastLess(Apple));
}

TEST(FName, StaticInitialisationNamesShareTheTable)
{
	// The entry was made before main ran and must still be found, with its spelling intact, by
	// names built later.
	EXPECT_EQ(GStaticInitName, FName(TEXT("staticinit_pickupkey")));
	EXPECT_STREQ(*GStaticInitName.ToString(), TEXT("StaticInit_PickupKey"));
}

TEST(FName, WorksAsAMapKey)
{
	TMap<FName, int32> Stamina;
	Stamina.Add(FName(TEXT("NameTest_Sprint")), 10);
	// Same key in another case, so the value 10 is replaced and the count stays at one.
	Stamina.Add(FName(TEXT("nametest_sprint")), 20);
	EXPECT_EQ(Stamina.Num(), 1);
	EXPECT_EQ(Stamina.FindRef(FName(TEXT("NAMETEST_SPRINT"))), 20);
}

TEST(FName, ATrailingNumberSplitsOffOnlyWhenItIsCanonical)
{
	// Text is the input, Plain the text expected after splitting, and InternalNumber the stored
	// number, which is one more than the written one when a number splits off.
	struct FCase
	{
		const TCHAR* Text;
		const TCHAR* Plain;
		int32 InternalNumber;
	};
	// A suffix splits only if joining it again gives the same text: _12 is stored as 13, but _012
	// and _00 would lose a zero and stay as text. 2147483646 is the largest number that splits,
	// since adding one reaches the int32 maximum. A bare _7 has no text in front of the
	// underscore, so it stays whole, while A_7 splits into A and 8.
	const FCase Cases[] = {
		{TEXT("NameTest_Weapon_C_12"), TEXT("NameTest_Weapon_C"), 13},
		{TEXT("NameTest_Weapon_C_0"), TEXT("NameTest_Weapon_C"), 1},
		{TEXT("NameTest_Weapon_C_2147483646"), TEXT("NameTest_Weapon_C"), 2147483647},
		{TEXT("NameTest_Weapon_C_012"), TEXT("NameTest_Weapon_C_012"), NAME_NO_NUMBER_INTERNAL},
		{TEXT("NameTest_Weapon_C_00"), TEXT("NameTest_Weapon_C_00"), NAME_NO_NUMBER_INTERNAL},
		{TEXT("NameTest_Weapon_C_2147483647"), TEXT("NameTest_Weapon_C_2147483647"), NAME_NO_NUMBER_INTERNAL},
		{TEXT("NameTest_Weapon_C_99999999999"), TEXT("NameTest_Weapon_C_99999999999"), NAME_NO_NUMBER_INTERNAL},
		{TEXT("NameTest_Weapon_C_"), TEXT("NameTest_Weapon_C_"), NAME_NO_NUMBER_INTERNAL},
		{TEXT("NameTest_Weapon12"), TEXT("NameTest_Weapon12"), NAME_NO_NUMBER_INTERNAL},
		{TEXT("_7"), TEXT("_7"), NAME_NO_NUMBER_INTERNAL},
		{TEXT("A_7"), TEXT("A"), 8},
	};
	for (const FCase& Case : Cases)
	{
		const FName Name(Case.Text);
		EXPECT_STREQ(*Name.GetPlainNameString(), Case.Plain) << Case.Text;
		EXPECT_EQ(Name.GetNumber(), Case.InternalNumber) << Case.Text;
		EXPECT_STREQ(*Name.ToString(), Case.Text) << "re-joins as written";
		// Building the name from its parts takes the stored number, not the written one.
		EXPECT_EQ(Name, FName(Case.Plain, Case.InternalNumber)) << Case.Text;
		EXPECT_TRUE(Name == Case.Text) << Case.Text;
	}
}

TEST(FName, NumberedNamesShareTheirEntryAndCompareByNumber)
{
	// Registers the text NameTest_Orc first, which fixes how the names below are displayed.
	const FName Orc1(TEXT("NameTest_Orc_1"));
	const FName Orc2(TEXT("nametest_ORC_2"));
	const FName Orc(TEXT("NameTest_Orc"));
	EXPECT_EQ(Orc1.GetComparisonIndex(), Orc2.GetComparisonIndex());
	EXPECT_EQ(Orc1.GetDisplayIndex(), Orc.GetDisplayIndex());
	EXPECT_NE(Orc1, Orc2);
	EXPECT_NE(Orc1, Orc);
	// The number must feed the hash, or a long run of numbered names would collide.
	EXPECT_NE(GetTypeHash(Orc1), GetTypeHash(Orc2));
	EXPECT_EQ(FName(TEXT("NAMETEST_orc_1")), Orc1);
	EXPECT_EQ(GetTypeHash(FName(TEXT("NAMETEST_orc_1"))), GetTypeHash(Orc1));
	// The first spelling of the entry displays, whatever spelling made the numbered name.
	EXPECT_STREQ(*Orc2.ToString(), TEXT("NameTest_Orc_2"));
	// The macro turns the written 2 into the stored 3.
	EXPECT_EQ(FName(Orc, NAME_EXTERNAL_TO_INTERNAL(2)), Orc2);

	EXPECT_TRUE(Orc1 == TEXT("nametest_orc_1"));
	// _01 does not split, so it stays part of the text and cannot equal number 1.
	EXPECT_FALSE(Orc1 == TEXT("NameTest_Orc_01"));
	EXPECT_FALSE(Orc1 == TEXT("NameTest_Orc"));
	EXPECT_FALSE(Orc == TEXT("NameTest_Orc_1"));

	EXPECT_TRUE(Orc.LexicalLess(Orc1));
	EXPECT_TRUE(Orc1.LexicalLess(Orc2));
	// Both names have the same index, so the number decides.
	EXPECT_TRUE(Orc1.FastLess(Orc2));
	// The text is None but a number is attached, which makes it a name of its own.
	EXPECT_FALSE(FName(TEXT("None_1")).IsNone());
	EXPECT_STREQ(*FName(TEXT("None_1")).ToString(), TEXT("None_1"));
}

TEST(FName, FindingAnExistingNameAllocatesNothing)
{
	// Has to come before the counter and the entry count, because creating this entry is what may
	// allocate.
	const FName Existing(TEXT("NameTest_Existing_5"));
	const int32 NumEntries = FName::GetNumNameEntries();
	const FAllocationCounter Counter;
	const FName Again(TEXT("nametest_existing_5"));
	// A new number on known text needs no new table entry.
	const FName OtherNumber(TEXT("NameTest_Existing_6"));
	// Stored in a bool and checked later, so that no assertion runs before the counter is read.
	const bool bEqualsText = Existing == TEXT("NameTest_Existing_5");
	EXPECT_EQ(Counter.Num(), 0);
	EXPECT_EQ(FName::GetNumNameEntries(), NumEntries);
	EXPECT_EQ(Again, Existing);
	EXPECT_NE(OtherNumber, Existing);
	EXPECT_TRUE(bEqualsText);
}
