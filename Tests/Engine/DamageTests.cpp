/*
 * Follows a strike from UGameplayStatics::ApplyDamage to the target's TakeDamage and back through
 * the returned amount. The fixture spawns a recording target, a causer and an instigating
 * controller in a world that is in play. Tests compare the call count and the last arguments on
 * the target, and one also reads the event log.
 */
#include "CorePrinters.h"
#include "DamageFixtures.h"
#include "GameFramework/PlayerController.h"
#include "Kismet/GameplayStatics.h"
#include "WorldTestSupport.h"
#include <gtest/gtest.h>

namespace
{
	class ApplyDamageTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			World.BeginPlay();
			Target = World.Spawn<ADamageTarget>();
			Causer = World.Spawn<AActor>();
			Instigator = World.Spawn<APlayerController>();
		}

		FTestWorld World;
		ADamageTarget* Target = nullptr;
		AActor* Causer = nullptr;
		APlayerController* Instigator = nullptr;
	};
}

TEST_F(ApplyDamageTest, ZeroDamageOrNoActorDoesNothing)
{
	// A zero amount stops before TakeDamage, hence no calls. A null target also gives 0.
	EXPECT_FLOAT_EQ(UGameplayStatics::ApplyDamage(Target, 0.f, Instigator, Causer, UFireDamageType::StaticClass()), 0.f);
	EXPECT_EQ(Target->Calls, 0);
	EXPECT_FLOAT_EQ(UGameplayStatics::ApplyDamage(nullptr, 10.f, Instigator, Causer, nullptr), 0.f);
}

TEST_F(ApplyDamageTest, ReachesTakeDamageWithTheInstigatorCauserAndType)
{
	EXPECT_FLOAT_EQ(UGameplayStatics::ApplyDamage(Target, 25.f, Instigator, Causer, UFireDamageType::StaticClass()), 25.f);
	ASSERT_EQ(Target->Calls, 1);
	EXPECT_FLOAT_EQ(Target->LastAmount, 25.f);
	EXPECT_EQ(Target->LastInstigator, Instigator);
	EXPECT_EQ(Target->LastCauser, Causer);
	EXPECT_EQ(Target->LastDamageType, UFireDamageType::StaticClass());
	const TArray<FGameEventRecord> Records = World.GetEvents().GetRecordsOfCategory(FName(TEXT("Damage")));
	ASSERT_EQ(Records.Num(), 1) << "the strike shows in the event log";
	EXPECT_EQ(Records[0].Source, Target->GetPathName());
	// The record shows the amount with one decimal and then the causer's name.
	EXPECT_EQ(Records[0].Text, FString::Printf(TEXT("25.0 from %s"), *Causer->GetName()));
}

TEST_F(ApplyDamageTest, NoTypeMeansTheBaseDamageTypeAndNegativeDamageStillApplies)
{
	// Only zero is filtered out, so -5 arrives and is returned unchanged, and a null type is
	// replaced by UDamageType.
	EXPECT_FLOAT_EQ(UGameplayStatics::ApplyDamage(Target, -5.f, nullptr, nullptr, nullptr), -5.f);
	ASSERT_EQ(Target->Calls, 1);
	EXPECT_EQ(Target->LastDamageType, UDamageType::StaticClass());
	EXPECT_EQ(Target->LastInstigator, nullptr);
}

TEST_F(ApplyDamageTest, AnActorThatCannotBeDamagedTakesNone)
{
	Target->SetCanBeDamaged(false);
	// The refusal happens inside the base TakeDamage, which returns 0 to the override. The
	// override still counts the call.
	EXPECT_FLOAT_EQ(UGameplayStatics::ApplyDamage(Target, 25.f, Instigator, Causer, nullptr), 0.f);
	EXPECT_EQ(Target->Calls, 1) << "TakeDamage is still called";
	EXPECT_FLOAT_EQ(Target->LastResult, 0.f);
}
