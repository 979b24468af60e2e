/*
 * Checks the module's shared enums and interfaces through reflection, as content and Blueprints
 * see them, rather than through their C++ declarations alone. The enum tests gather the enums
 * found in the module's package and compare names, order and values with a table, then tie the
 * reflected values to the native ones. The interface tests read class flags, function flags and
 * parameter properties, so a changed specifier or signature shows up here.
 */
#include "Characters/CharacterTypes.h"
#include "CorePrinters.h"
#include "Interfaces/HitInterface.h"
#include "Interfaces/PickupInterface.h"
#include "GameFramework/Actor.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UObjectIterator.h"
#include "UObject/UnrealType.h"
#include <gtest/gtest.h>

namespace
{
	// Walks the loaded enums and keeps those whose outer is the package. The result has the
	// iterator's order, which the caller compares with the declaration order.
	TArray<UEnum*> EnumsOfPackage(const TCHAR* PackageName)
	{
		TArray<UEnum*> Enums;
		UPackage* Package = FindPackage(nullptr, PackageName);
		for (TObjectIterator<UEnum> It; It; ++It)
		{
			if (It->GetOuter() == Package)
			{
				Enums.Add(*It);
			}
		}
		return Enums;
	}

	// One row per enum, with the short value names in order; the enum's own name is put in front
	// when they are compared.
	struct FEnumExpectation
	{
		const TCHAR* Name;
		TArray<FString> Values;
	};
}

TEST(SharedEnums, PackageHoldsTheFourInDeclarationOrder)
{
	const FEnumExpectation Expected[] = {
		{TEXT("EActionState"), {TEXT("EAS_Unoccupied"), TEXT("EAS_HitReaction"), TEXT("EAS_Attacking"), TEXT("EAS_EquippingWeapon"),
								   TEXT("EAS_Dodge"), TEXT("EAS_Parry"), TEXT("EAS_Dead")}},
		{TEXT("EEnemyState"), {TEXT("EES_NoState"), TEXT("EES_Dead"), TEXT("EES_Patrolling"), TEXT("EES_Chasing"), TEXT("EES_Attacking"),
								  TEXT("EES_Engaged"), TEXT("EES_Parry")}},
		{TEXT("EDeathPose"), {TEXT("EDP_Alive"), TEXT("EDP_Dead1"), TEXT("EDP_Dead2"), TEXT("EDP_Dead3")}},
		{TEXT("EPickupState"), {TEXT("EPS_None"), TEXT("EPS_Peanuts"), TEXT("EPS_Vodka"), TEXT("EPS_RUM"), TEXT("EPS_Beer")}},
	};
	const TArray<UEnum*> Enums = EnumsOfPackage(TEXT("/Script/Mossgrave"));
	// Fatal, because the loop below indexes both arrays up to 4. A new enum in the package fails
	// here until it is given a row in the table.
	ASSERT_EQ(Enums.Num(), 4);
	for (int32 EnumIndex = 0; EnumIndex < 4; ++EnumIndex)
	{
		UEnum* Enum = Enums[EnumIndex];
		const FEnumExpectation& Expect = Expected[EnumIndex];
		EXPECT_EQ(Enum->GetName(), FString(Expect.Name));
		EXPECT_EQ(Enum->GetCppForm(), UEnum::ECppForm::EnumClass);
		// An exact count, so an extra entry such as a generated maximum would fail; it also keeps
		// the index below in range.
		ASSERT_EQ(Enum->NumEnums(), Expect.Values.Num()) << *Enum->GetName();
		for (int32 Index = 0; Index < Expect.Values.Num(); ++Index)
		{
			// Values must run from 0 without gaps: EAS_Dead, the seventh entry, has to be 6.
			EXPECT_EQ(Enum->GetValueByIndex(Index), Index);
			// Case-sensitive comparison: the reflected names are spelled exactly as declared.
			EXPECT_TRUE(Enum->GetNameByIndex(Index).ToString().Equals(FString(Expect.Name) + TEXT("::") + Expect.Values[Index]));
		}
	}
}

TEST(SharedEnums, StaticEnumMatchesTheNativeValues)
{
	// Lookup by name takes the qualified form, while the name string returned for a value is the
	// short one.
	EXPECT_EQ(StaticEnum<EPickupState>()->GetValueByName(FName(TEXT("EPickupState::EPS_Beer"))), static_cast<int64>(EPickupState::EPS_Beer));
	EXPECT_EQ(StaticEnum<EActionState>()->GetNameStringByValue(static_cast<int64>(EActionState::EAS_Dead)), FString(TEXT("EAS_Dead")));
	// Drinks in force are the values from vodka upward.
	EXPECT_LT(EPickupState::EPS_Peanuts, EPickupState::EPS_Vodka);
	EXPECT_LT(EPickupState::EPS_Vodka, EPickupState::EPS_RUM);
	EXPECT_LT(EPickupState::EPS_RUM, EPickupState::EPS_Beer);
}

TEST(SharedInterfaces, InterfaceClassesAreAbstractMinimalApi)
{
	for (UClass* Interface : {UHitInterface::StaticClass(), UPickupInterface::StaticClass()})
	{
		// HasAllClassFlags needs all three flags at once; the check after it uses the "any" form
		// to prove a flag absent.
		EXPECT_TRUE(Interface->HasAllClassFlags(CLASS_Interface | CLASS_Abstract | CLASS_MinimalAPI)) << *Interface->GetName();
		EXPECT_FALSE(Interface->HasAnyClassFlags(CLASS_RequiredAPI));
		EXPECT_EQ(Interface->GetSuperClass(), UInterface::StaticClass());
		EXPECT_EQ(Interface->GetOuter(), FindPackage(nullptr, TEXT("/Script/Mossgrave")));
		EXPECT_TRUE(Interface->ClassConfigName.IsNone());
		// An interface has no state of its own, so no property may be declared on it.
		EXPECT_TRUE(Interface->GetOwnProperties().IsEmpty());
	}
	EXPECT_EQ(UHitInterface::StaticClass()->GetName(), FString(TEXT("HitInterface")));
	EXPECT_TRUE(UPickupInterface::StaticClass()->GetOwnFunctions().IsEmpty());
}

TEST(SharedInterfaces, GetHitIsABlueprintNativeEvent)
{
	// The lookup goes by name, so renaming the function makes this null and the test stops before
	// using it.
	UFunction* GetHit = UHitInterface::StaticClass()->FindFunctionByName(FName(TEXT("GetHit")));
	ASSERT_NE(GetHit, nullptr);
	// Native together with BlueprintEvent is what marks a BlueprintNativeEvent: a C++ body that a
	// Blueprint may override.
	EXPECT_TRUE(GetHit->HasAllFunctionFlags(FUNC_Native | FUNC_Event | FUNC_BlueprintEvent | FUNC_Public));
	EXPECT_FALSE(GetHit->HasAnyFunctionFlags(FUNC_BlueprintCallable));
	EXPECT_EQ(GetHit->GetReturnProperty(), nullptr);

	const TArray<FProperty*>& Params = GetHit->GetOwnProperties();
	ASSERT_EQ(Params.Num(), 2);
	EXPECT_EQ(Params[0]->GetName(), FString(TEXT("ImpactPoint")));
	// These flags together describe a parameter passed as a const reference.
	EXPECT_TRUE(Params[0]->HasAllPropertyFlags(CPF_Parm | CPF_ConstParm | CPF_ReferenceParm));
	// CastField gives null for another kind of property, so this must hold before the struct is
	// read.
	ASSERT_NE(CastField<FStructProperty>(Params[0]), nullptr);
	EXPECT_EQ(CastField<FStructProperty>(Params[0])->Struct, TBaseStructure<FVector>::Get());
	EXPECT_EQ(Params[1]->GetName(), FString(TEXT("Hitter")));
	// The hitter is a plain object pointer passed by value.
	EXPECT_FALSE(Params[1]->HasAnyPropertyFlags(CPF_ReferenceParm | CPF_ConstParm));
	ASSERT_NE(CastField<FObjectProperty>(Params[1]), nullptr);
	EXPECT_EQ(CastField<FObjectProperty>(Params[1])->PropertyClass, AActor::StaticClass());
}
