/*
 * Checks the arithmetic of a character's attributes: health, stamina, pickup counts and a pickup
 * countdown, then how the same members look through reflection. The fixture builds a fresh
 * component for each of its tests, so no value carries over between them. Tests act through the
 * component's public calls and read the result from its getters; a limit or cost is changed
 * through its reflected property. The last test stands outside the fixture and fixes the order,
 * flags and kinds of the properties that content relies on.
 */
#include "Characters/AttributeComponent.h"
#include "CorePrinters.h"
#include "UObject/UnrealType.h"
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace
{
	class AttributeComponentTest : public ::testing::Test
	{
	protected:
		// Created on its own, without an actor or a world, so nothing ticks it and values change
		// only when a test calls something.
		UAttributeComponent* Attributes = nullptr;

		void SetUp() override { Attributes = NewObject<UAttributeComponent>(); }

		// Private members are set the way content sets them: through their reflected properties.
		template <typename T>
		void Set(const TCHAR* Name, T Value)
		{
			// Looks the member up by its name as text, so renaming the member breaks callers at
			// run time, not at compile time. T must be the member's exact type, because the value
			// is written straight through a T pointer.
			FProperty* Property = UAttributeComponent::StaticClass()->FindPropertyByName(FName(Name));
			// A fatal assertion leaves only the function it is in. After an unknown name the
			// calling test still runs on, with the value unchanged.
			ASSERT_NE(Property, nullptr) << Name;
			*Property->ContainerPtrToValuePtr<T>(Attributes) = Value;
		}

		// Gathers the four counts in the fixed order rum, vodka, beer, peanuts, so one comparison
		// also shows that the other counts did not move.
		TArray<int32> Counts() const
		{
			return {Attributes->GetRumAmmount(), Attributes->GetVodkaAmmount(), Attributes->GetBeerAmmount(),
				Attributes->GetPeanutsAmmount()};
		}
	};
}

TEST_F(AttributeComponentTest, StartsWithTheNativeDefaults)
{
	// Later tests compute from these numbers, such as 100 - 15 for a dodge, so changing a default
	// means revisiting them too.
	EXPECT_EQ(Attributes->GetActiveHealth(), 100.f);
	EXPECT_EQ(Attributes->GetMaxHealth(), 100.f);
	EXPECT_EQ(Attributes->GetStamina(), 100.f);
	EXPECT_EQ(Attributes->GetDodgeCost(), 15.f);
	EXPECT_EQ(Attributes->GetHeavyAttackCost(), 25.f);
	EXPECT_EQ(Attributes->GetBeerDamageRate(), 0.25f);
	EXPECT_EQ(Attributes->GetVodkaWalkingSpeed(), 800.f);
	EXPECT_EQ(Attributes->GetNormalWalkingSpeed(), 500.f);
	EXPECT_EQ(Attributes->GetRumDamageAmmount(), 2.f);
	EXPECT_EQ(Attributes->GetPickupMaxTime(), 10.f);
	EXPECT_EQ(Attributes->GetBombDamage(), 5.f);
	EXPECT_EQ(Attributes->GetSplashDamage(), 25.f);
	// The countdown starts full, at its maximum time, so the share left is 1.
	EXPECT_EQ(Attributes->GetPickupTimePercent(), 1.f);
	EXPECT_EQ(Counts(), (TArray<int32>{0, 0, 0, 0}));
	EXPECT_TRUE(Attributes->PrimaryComponentTick.bCanEverTick);
}

TEST_F(AttributeComponentTest, HealthIsClampedToItsRange)
{
	enum class EOperation
	{
		Damage,
		Heal,
		Set
	};
	struct FCase
	{
		const char* Label;
		float StartHealth;
		EOperation Operation;
		float Argument;
		float Expected;
	};
	// Each sum is worked out, then clamped: 30 - 45 gives -15 and ends at 0, while 90 - (-25)
	// gives 115 and ends at 100. Negative damage is allowed and acts as healing.
	const FCase Cases[] = {
		{"damage beyond health stops at 0", 30.f, EOperation::Damage, 45.f, 0.f},
		{"damage at 0 stays at 0", 0.f, EOperation::Damage, 10.f, 0.f},
		{"negative damage heals up to the maximum", 90.f, EOperation::Damage, -25.f, 100.f},
		{"negative damage within range", 50.f, EOperation::Damage, -25.f, 75.f},
		{"heal stops at the maximum", 80.f, EOperation::Heal, 50.f, 100.f},
		{"set above the maximum", 10.f, EOperation::Set, 150.f, 100.f},
		{"set below 0", 10.f, EOperation::Set, -5.f, 0.f},
	};
	for (const FCase& Case : Cases)
	{
		// Each case sets its own starting health, so the order of the cases does not matter.
		Attributes->SetHealthValue(Case.StartHealth);
		switch (Case.Operation)
		{
		case EOperation::Damage:
			Attributes->ReceiveDamage(Case.Argument);
			break;
		case EOperation::Heal:
			Attributes->Heal(Case.Argument);
			break;
		case EOperation::Set:
			Attributes->SetHealthValue(Case.Argument);
			break;
		}
		EXPECT_EQ(Attributes->GetActiveHealth(), Case.Expected) << Case.Label;
		// Alive means strictly above 0, so the cases that end at exactly 0 must report dead.
		EXPECT_EQ(Attributes->IsAlive(), Case.Expected > 0.f) << Case.Label;
	}
	Attributes->SetHealthValue(25.f);
	EXPECT_EQ(Attributes->GetHealthPercent(), 0.25f);
}

TEST_F(AttributeComponentTest, StaminaCostsByActionName)
{
	struct FCase
	{
		const TCHAR* Action;
		float StartStamina;
		float Expected;
	};
	// Names match whatever their case. A cost larger than what is left still goes through and
	// stops at 0, as with 10 - 25. Unknown names cost nothing, and neither does "Pickup", which
	// names a gain and not a cost.
	const FCase Cases[] = {
		{TEXT("Dodge"), 100.f, 85.f},
		{TEXT("dodge"), 100.f, 85.f},
		{TEXT("HEAVYATTACK"), 100.f, 75.f},
		{TEXT("HeavyAttack"), 10.f, 0.f},
		{TEXT("all"), 100.f, 0.f},
		{TEXT("Sprint"), 100.f, 100.f},
		{TEXT(""), 100.f, 100.f},
		{TEXT("Pickup"), 50.f, 50.f},
	};
	for (const FCase& Case : Cases)
	{
		Attributes->SetStaminaValue(Case.StartStamina);
		Attributes->UseStamina(Case.Action);
		EXPECT_EQ(Attributes->GetStamina(), Case.Expected) << *FString(Case.Action);
	}

	// "ALL" takes a fixed 100, not the maximum.
	Set<float>(TEXT("MaxStamina"), 150.f);
	Attributes->SetStaminaValue(150.f);
	Attributes->UseStamina(TEXT("ALL"));
	// 150 - 100 leaves 50; a cost equal to the raised maximum would have left 0.
	EXPECT_EQ(Attributes->GetStamina(), 50.f);
	// The costs are read when used.
	Set<float>(TEXT("DodgeCost"), 40.f);
	Attributes->UseStamina(TEXT("Dodge"));
	// 50 - 40 leaves 10, where the default cost of 15 would have left 35.
	EXPECT_EQ(Attributes->GetStamina(), 10.f);
}

TEST_F(AttributeComponentTest, StaminaGainsAndRegeneration)
{
	Attributes->SetStaminaValue(50.f);
	Attributes->AddPickupStamina(TEXT("pickup"));
	// A pickup is worth 10 stamina, and its name too is matched whatever its case.
	EXPECT_EQ(Attributes->GetStamina(), 60.f);
	Attributes->AddPickupStamina(TEXT("Vodka"));
	EXPECT_EQ(Attributes->GetStamina(), 60.f);
	Attributes->SetStaminaValue(95.f);
	Attributes->AddPickupStamina(TEXT("Pickup"));
	// 95 + 10 would be 105, so the gain is cut at the maximum.
	EXPECT_EQ(Attributes->GetStamina(), 100.f);

	Attributes->SetStaminaValue(50.f);
	Attributes->RegenStamina(0.5f);
	// A step of 0.5 adds 1, so the default rate works out at 2 per unit of time.
	EXPECT_EQ(Attributes->GetStamina(), 51.f);
	EXPECT_EQ(Attributes->GetStaminaPercent(), 0.51f);
	Attributes->SetStaminaValue(100.f);
	Attributes->RegenStamina(0.5f);
	EXPECT_EQ(Attributes->GetStamina(), 100.f);
	Attributes->SetStaminaValue(-3.f);
	EXPECT_EQ(Attributes->GetStamina(), 0.f);
}

TEST_F(AttributeComponentTest, PickupCountdownStopsAtZero)
{
	// 10 - 4 leaves 6 of 10, hence 0.6. The next call would reach -1 and is held at 0.
	Attributes->CountDownPickupTime(4.f);
	EXPECT_FLOAT_EQ(Attributes->GetPickupTimePercent(), 0.6f);
	Attributes->CountDownPickupTime(7.f);
	EXPECT_EQ(Attributes->GetPickupTimePercent(), 0.f);
	Attributes->ResetPickupCurrentTime();
	EXPECT_EQ(Attributes->GetPickupTimePercent(), 1.f);
	// A negative step would raise the time from 10 to 15; it is held at the maximum, so the share
	// does not pass 1.
	Attributes->CountDownPickupTime(-5.f);
	EXPECT_EQ(Attributes->GetPickupTimePercent(), 1.f);
}

TEST_F(AttributeComponentTest, PickupNamesSelectCounts)
{
	struct FCase
	{
		const TCHAR* Name;
		TArray<int32> Expected; // rum, vodka, beer, peanuts
	};
	// Peanuts are the fallback: an empty or unknown name counts as peanuts, for adding and for
	// spending alike.
	const FCase Cases[] = {
		{TEXT("Peanuts"), {0, 0, 0, 1}},
		{TEXT(""), {0, 0, 0, 1}},
		{TEXT("Banana"), {0, 0, 0, 1}},
		{TEXT("beer"), {0, 0, 1, 0}},
		{TEXT("VODKA"), {0, 1, 0, 0}},
		{TEXT("Rum"), {1, 0, 0, 0}},
	};
	for (const FCase& Case : Cases)
	{
		Attributes->ClearAllPickups();
		Attributes->AddPickup(Case.Name);
		EXPECT_EQ(Counts(), Case.Expected) << *FString(Case.Name);
		Attributes->SpendPickup(Case.Name);
		EXPECT_EQ(Counts(), (TArray<int32>{0, 0, 0, 0})) << *FString(Case.Name);
		// The count is already 0 here, so this second spend must change nothing.
		Attributes->SpendPickup(Case.Name);
		EXPECT_EQ(Counts(), (TArray<int32>{0, 0, 0, 0})) << "never below 0: " << *FString(Case.Name);
	}
	for (int32 Index = 0; Index < 5; ++Index)
	{
		Attributes->AddPickup(TEXT("Rum"));
	}
	// Spending a kind that is not held must not draw on another, so all five rums remain.
	Attributes->SpendPickup(TEXT("Vodka"));
	EXPECT_EQ(Counts(), (TArray<int32>{5, 0, 0, 0}));
}

TEST_F(AttributeComponentTest, SetAllPickupsTruncatesTowardZero)
{
	// The name has no influence: all four counts take the number, whatever is passed.
	Attributes->SetAllPickups(TEXT("ignored"), 3.7f);
	EXPECT_EQ(Counts(), (TArray<int32>{3, 3, 3, 3}));
	Attributes->SetAllPickups(TEXT(""), -2.0f);
	// Negative counts are stored as they are; the floor at 0 that spending keeps does not apply
	// here.
	EXPECT_EQ(Counts(), (TArray<int32>{-2, -2, -2, -2}));
	Attributes->SetAllPickups(TEXT("Rum"), -1.5f);
	// -1.5 becomes -1; rounding down would give -2.
	EXPECT_EQ(Counts(), (TArray<int32>{-1, -1, -1, -1}));
	// Beyond what a count holds, and not a number: saturated, and nothing.
	Attributes->SetAllPickups(TEXT(""), 1e20f);
	// C++ leaves the conversion of a float outside the integer's range undefined, so the result is
	// pinned here to keep it the same on every platform.
	EXPECT_EQ(Counts(), (TArray<int32>{MAX_int32, MAX_int32, MAX_int32, MAX_int32}));
	Attributes->SetAllPickups(TEXT(""), -1e20f);
	EXPECT_EQ(Counts(), (TArray<int32>{MIN_int32, MIN_int32, MIN_int32, MIN_int32}));
	Attributes->SetAllPickups(TEXT(""), std::numeric_limits<float>::quiet_NaN());
	EXPECT_EQ(Counts(), (TArray<int32>{0, 0, 0, 0}));
	// The counts were just 0, so they are filled first; otherwise the clearing below would prove
	// nothing.
	Attributes->SetAllPickups(TEXT(""), 5.f);
	Attributes->ClearAllPickups();
	EXPECT_EQ(Counts(), (TArray<int32>{0, 0, 0, 0}));
}

TEST_F(AttributeComponentTest, ZeroMaximumMakesPercentagesNonFinite)
{
	Set<float>(TEXT("MaxHealth"), 0.f);
	Attributes->SetHealthValue(0.f);
	// 0 / 0 is not a number. The test accepts infinity as well, so it does not depend on which of
	// the two a division by zero yields.
	EXPECT_FALSE(std::isfinite(Attributes->GetHealthPercent()));
	Set<float>(TEXT("PickupMaxTime"), 0.f);
	Attributes->CountDownPickupTime(1.f);
	EXPECT_FALSE(std::isfinite(Attributes->GetPickupTimePercent()));
}

TEST(AttributeComponentReflection, MembersAsContentSeesThem)
{
	// Both lists follow declaration order, protected members first. Moving a member in the class
	// means moving its name here.
	const TCHAR* const Protected[] = {TEXT("DodgeCost"), TEXT("HeavyAttackCost"), TEXT("PickupCost"), TEXT("StaminaRegenRate"),
		TEXT("BeerDamageRate"), TEXT("VodkaWalkingSpeed"), TEXT("NormalWalkingSpeed"), TEXT("RumDamageAmmount"),
		TEXT("PickupMaxTime"), TEXT("PickupCurrentTime")};
	const TCHAR* const Private[] = {TEXT("Health"), TEXT("MaxHealth"), TEXT("Stamina"), TEXT("MaxStamina"), TEXT("BombDamage"),
		TEXT("SplashDamage"), TEXT("RumAmmount"), TEXT("VodkaAmmount"), TEXT("BeerAmmount"), TEXT("PeanutsAmmount")};
	UClass* Class = UAttributeComponent::StaticClass();
	const TArray<FProperty*>& Properties = Class->GetOwnProperties();
	// Stops before the loop if the count differs, because the loop indexes two lists of ten names
	// each.
	ASSERT_EQ(Properties.Num(), 20);
	for (int32 Index = 0; Index < 20; ++Index)
	{
		const bool bProtected = Index < 10;
		FProperty* Property = Properties[Index];
		EXPECT_TRUE(Property->GetName().Equals(bProtected ? Protected[Index] : Private[Index - 10]));
		// Compares the whole flag set, so any additional flag fails too, not just a missing one.
		EXPECT_EQ(Property->GetPropertyFlags(),
			CPF_Edit | (bProtected ? CPF_NativeAccessSpecifierProtected : CPF_NativeAccessSpecifierPrivate))
			<< *Property->GetName();
		// The last four, from index 16 (RumAmmount), are the integer counts; all before them are
		// floats.
		EXPECT_STREQ(Property->GetKindName(), Index >= 16 ? TEXT("IntProperty") : TEXT("FloatProperty"));
	}

	UFunction* GetActiveHealth = Class->FindFunctionByName(FName(TEXT("GetActiveHealth")));
	ASSERT_NE(GetActiveHealth, nullptr);
	EXPECT_TRUE(GetActiveHealth->HasAllFunctionFlags(FUNC_Native | FUNC_BlueprintCallable | FUNC_Final | FUNC_Public));
	// Being neither const nor pure, the function appears in Blueprint graphs as a node with
	// execution pins, so adding either flag would change how content uses it.
	EXPECT_FALSE(GetActiveHealth->HasAnyFunctionFlags(FUNC_Const | FUNC_BlueprintPure));
	ASSERT_NE(GetActiveHealth->GetReturnProperty(), nullptr);
	EXPECT_STREQ(GetActiveHealth->GetReturnProperty()->GetKindName(), TEXT("FloatProperty"));

	EXPECT_EQ(Class->GetConfigName(), FString(TEXT("Engine")));
	EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_RequiredAPI));

	UAttributeComponent* Attributes = NewObject<UAttributeComponent>();
	Attributes->SetHealthValue(42.f);
	TArray<uint8> Parms;
	// The block is sized from the function itself and has room for the return value, which the
	// call writes into it.
	Parms.SetNumZeroed(GetActiveHealth->GetParmsSize());
	Attributes->ProcessEvent(GetActiveHealth, Parms.GetData());
	// The result is found through the return property's offset in the block, which is how a caller
	// knowing only the reflection data would read it.
	EXPECT_EQ(*GetActiveHealth->GetReturnProperty()->ContainerPtrToValuePtr<float>(Parms.GetData()), 42.f);
}
