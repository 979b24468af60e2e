/*
 * Checks that sounds and particle effects started through UGameplayStatics are recorded as events
 * of the world, and that particle components run for their asset's duration. SetUp gives each test
 * a character to use as context, a sound and an effect asset. A call finds its world through the
 * context object, and the tests read the outcome back from the event records by category or from
 * the returned component.
 */
#include "CharacterTestWorld.h"
#include "Kismet/GameplayStatics.h"
#include "NotifyCharacter.h"
#include "Particles/ParticleSystem.h"
#include "Particles/ParticleSystemComponent.h"
#include "Sound/SoundWave.h"
#include "UObject/Package.h"

class FEffectsTest : public FCharacterWorldTest
{
protected:
	void SetUp() override
	{
		// The base SetUp must run first: it begins play and sets World, which MakeAsset uses as
		// the outer of the assets below.
		FCharacterWorldTest::SetUp();
		Character = Spawn<ANotifyCharacter>();
		Grunt = MakeAsset<USoundWave>(TEXT("S_Grunt"));
		Grunt->Duration = 0.8f;
		Blood = MakeAsset<UParticleSystem>(TEXT("P_Blood"));
		Blood->Duration = 0.5f;
	}

	ANotifyCharacter* Character = nullptr;
	USoundWave* Grunt = nullptr;
	UParticleSystem* Blood = nullptr;
};

TEST_F(FEffectsTest, PlayingASoundRecordsItsNameWhereAndWhen)
{
	// Six frames are 0.1 s, so the recorded time is checked against something other than zero.
	StepFrames(6);
	UGameplayStatics::PlaySoundAtLocation(Character, Grunt, FVector(1.0, 2.0, 3.0), FRotator::ZeroRotator);
	UGameplayStatics::PlaySoundAtLocation(World, Grunt, FVector::ZeroVector, FRotator::ZeroRotator, 0.5f, 1.f, 0.f, nullptr, nullptr, Character);

	const TArray<FGameEventRecord> Records = TestWorld.GetEvents().GetRecordsOfCategory(TEXT("Sound"));
	// Indexing below needs both records, so a wrong count ends the test here.
	ASSERT_EQ(Records.Num(), 2);
	EXPECT_EQ(Records[0].Text, TEXT("S_Grunt"));
	EXPECT_EQ(Records[0].Source, Character->GetPathName());
	EXPECT_TRUE(Records[0].bHasLocation);
	EXPECT_EQ(Records[0].Location, FVector(1.0, 2.0, 3.0));
	EXPECT_DOUBLE_EQ(Records[0].TimeSeconds, World->GetTimeSeconds());
	// The owning actor is the source whatever the context; a volume other than 1 shows.
	EXPECT_EQ(Records[1].Source, Character->GetPathName());
	EXPECT_EQ(Records[1].Text, TEXT("S_Grunt volume 0.5 pitch 1.0 start 0.0"));
}

TEST_F(FEffectsTest, NoSoundOrNoWorldPlaysNothing)
{
	// Each call lacks just one thing, the sound or the world, so neither check can hide behind the
	// other.
	UGameplayStatics::PlaySoundAtLocation(Character, nullptr, FVector::ZeroVector, FRotator::ZeroRotator);
	UGameplayStatics::PlaySoundAtLocation(nullptr, Grunt, FVector::ZeroVector, FRotator::ZeroRotator);
	// An object in no world gives no world.
	UGameplayStatics::PlaySoundAtLocation(NewObject<USoundWave>(GetTransientPackage()), Grunt, FVector::ZeroVector, FRotator::ZeroRotator);
	EXPECT_EQ(TestWorld.GetEvents().CountOfCategory(TEXT("Sound")), 0);
}

TEST_F(FEffectsTest, SpawningAnEmitterRecordsItAndPlacesAnActiveComponent)
{
	UParticleSystemComponent* Effect = UGameplayStatics::SpawnEmitterAtLocation(Character, Blood, FVector(10.0, 0.0, 5.0),
		FRotator(0.0, 90.0, 0.0), FVector(2.0));
	ASSERT_NE(Effect, nullptr);
	EXPECT_EQ(Effect->Template, Blood);
	EXPECT_TRUE(Effect->IsActive());
	EXPECT_TRUE(Effect->bAutoDestroy);
	EXPECT_EQ(Effect->GetWorld(), World);
	EXPECT_TRUE(Effect->GetComponentLocation().Equals(FVector(10.0, 0.0, 5.0)));
	EXPECT_TRUE(Effect->GetComponentRotation().Equals(FRotator(0.0, 90.0, 0.0)));
	EXPECT_TRUE(Effect->GetComponentScale().Equals(FVector(2.0)));

	const TArray<FGameEventRecord> Records = TestWorld.GetEvents().GetRecordsOfCategory(TEXT("Particles"));
	ASSERT_EQ(Records.Num(), 1);
	EXPECT_EQ(Records[0].Text, TEXT("P_Blood"));
	EXPECT_EQ(Records[0].Source, Character->GetPathName());
	EXPECT_EQ(Records[0].Location, FVector(10.0, 0.0, 5.0));
}

TEST_F(FEffectsTest, AnEffectCompletesAfterItsDurationInWorldTime)
{
	// The last argument turns off auto-destroy, so this component can complete and still remain.
	UParticleSystemComponent* Kept = UGameplayStatics::SpawnEmitterAtLocation(Character, Blood, FVector::ZeroVector,
		FRotator::ZeroRotator, FVector(1.0), false);
	UParticleSystemComponent* Destroyed = UGameplayStatics::SpawnEmitterAtLocation(Character, Blood, FVector::ZeroVector);
	UParticleSystem* Fire = MakeAsset<UParticleSystem>(TEXT("P_Fire"));
	// P_Fire is given no Duration here, and its effect is expected to run on.
	UParticleSystemComponent* Endless = UGameplayStatics::SpawnEmitterAtLocation(Character, Fire, FVector::ZeroVector);
	// The last argument turns off auto-activation. An effect that never started must not count as
	// completed.
	UParticleSystemComponent* Idle = UGameplayStatics::SpawnEmitterAtLocation(Character, Blood, FVector::ZeroVector,
		FRotator::ZeroRotator, FVector(1.0), true, EPSCPoolMethod::None, false);
	EXPECT_FALSE(Idle->IsActive());

	// At half speed a 1/60 s frame adds 1/120 s of world time, so 0.5 s takes 60 frames: 58 give
	// about 0.483 s, still active, and 62 about 0.517 s, completed. In undilated time it would end
	// after 30.
	UGameplayStatics::SetGlobalTimeDilation(World, 0.5f);
	StepFrames(58);
	EXPECT_TRUE(Kept->IsActive());
	StepFrames(4);
	EXPECT_FALSE(Kept->IsActive());
	EXPECT_TRUE(Kept->HasCompleted());
	EXPECT_FALSE(Kept->IsBeingDestroyed());
	EXPECT_TRUE(Destroyed->HasCompleted());
	EXPECT_TRUE(Destroyed->IsBeingDestroyed());
	EXPECT_TRUE(Endless->IsActive());
	EXPECT_FALSE(Idle->HasCompleted());
}

TEST_F(FEffectsTest, NoTemplateOrNoWorldSpawnsNothing)
{
	EXPECT_EQ(UGameplayStatics::SpawnEmitterAtLocation(Character, nullptr, FVector::ZeroVector), nullptr);
	EXPECT_EQ(UGameplayStatics::SpawnEmitterAtLocation(nullptr, Blood, FVector::ZeroVector), nullptr);
	// The sound wave lives in the transient package, so it leads to no world.
	EXPECT_EQ(UGameplayStatics::SpawnEmitterAtLocation(NewObject<USoundWave>(GetTransientPackage()), Blood, FVector::ZeroVector), nullptr);
	EXPECT_EQ(TestWorld.GetEvents().CountOfCategory(TEXT("Particles")), 0);
}
