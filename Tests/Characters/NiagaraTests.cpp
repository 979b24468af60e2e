/*
 * Checks that turning a particle effect on or off leaves exactly one record per real change in the
 * test world's event log, under the category "Niagara". The fixture builds two named systems after
 * the base set-up, and AddEffect attaches further components to an actor that is already in play.
 * The tests read the records by index, so each one has to account for the record that
 * AEmberActor's own effect leaves at spawn before anything else is logged.
 */
#include "CharacterTestWorld.h"
#include "EmberActor.h"
#include "NiagaraComponent.h"
#include "NiagaraSystem.h"

class FNiagaraTest : public FCharacterWorldTest
{
protected:
	void SetUp() override
	{
		FCharacterWorldTest::SetUp();
		Embers = MakeAsset<UNiagaraSystem>(TEXT("NS_Embers"));
		Sparks = MakeAsset<UNiagaraSystem>(TEXT("NS_Sparks"));
	}

	// A component of Owner made and registered during play, as content adds one.
	UNiagaraComponent* AddEffect(AActor& Owner, const TCHAR* Name, UNiagaraSystem* Asset, bool bAutoActivate)
	{
		UNiagaraComponent* Effect = NewObject<UNiagaraComponent>(&Owner, UNiagaraComponent::StaticClass(), FName(Name));
		// Registering is the moment an auto-activating effect starts, so the flag and the asset
		// must both be in place before it. Set later, the asset would be missing from the
		// activation record.
		Effect->bAutoActivate = bAutoActivate;
		Effect->SetAsset(Asset);
		Effect->SetupAttachment(Owner.GetRootComponent());
		Effect->RegisterComponent();
		return Effect;
	}

	UNiagaraSystem* Embers = nullptr;
	UNiagaraSystem* Sparks = nullptr;
};

TEST_F(FNiagaraTest, ActivateAndDeactivateAreRecordedOnceEachAndAnInactiveEffectRecordsNoDeactivation)
{
	AActor* Actor = Spawn<AEmberActor>(FVector(100.0, 0.0, 0.0));
	UNiagaraComponent* Effect = AddEffect(*Actor, TEXT("Effect"), Embers, false);
	EXPECT_FALSE(Effect->IsActive());
	// Deactivating an effect that never ran must leave the log alone, so the single line from the
	// spawn is still all there is.
	Effect->Deactivate();
	const TArray<FString> AtSpawn{TEXT("Activate None on Embers")};
	EXPECT_EQ(RecordTexts(TEXT("Niagara")), AtSpawn) << "only the actor's own effect activated itself";

	StepFrames(3);
	Effect->Activate();
	// The repeated calls change no state and so add no record: one activation and one deactivation
	// follow the spawn record, three in all.
	Effect->Activate();
	EXPECT_TRUE(Effect->IsActive());
	Effect->Deactivate();
	Effect->Deactivate();
	EXPECT_FALSE(Effect->IsActive());

	const TArray<FGameEventRecord> Records = TestWorld.GetEvents().GetRecordsOfCategory(TEXT("Niagara"));
	ASSERT_EQ(Records.Num(), 3);
	EXPECT_EQ(Records[1].Text, TEXT("Activate NS_Embers on Effect"));
	EXPECT_EQ(Records[2].Text, TEXT("Deactivate NS_Embers on Effect"));
	EXPECT_EQ(Records[1].Source, Actor->GetPathName());
	EXPECT_EQ(Records[1].Location, FVector(100.0, 0.0, 0.0));
	// No frame is stepped after the activation, so the world's current frame is still the one
	// recorded.
	EXPECT_EQ(Records[1].Frame, World->GetFrameNumber());
}

TEST_F(FNiagaraTest, AutoActivationRecordsOnceWhetherMadeWithTheActorOrRegisteredLater)
{
	AEmberActor* Actor = Spawn<AEmberActor>();
	EXPECT_TRUE(Actor->Embers->IsActive());
	UNiagaraComponent* Late = AddEffect(*Actor, TEXT("Effect"), Sparks, true);
	EXPECT_TRUE(Late->IsActive());
	StepFrames(2);

	const TArray<FGameEventRecord> Records = TestWorld.GetEvents().GetRecordsOfCategory(TEXT("Niagara"));
	ASSERT_EQ(Records.Num(), 2);
	EXPECT_EQ(Records[0].Text, TEXT("Activate None on Embers")) << "no asset yet: content sets it";
	EXPECT_EQ(Records[0].Location, FVector(0.0, 0.0, 50.0));
	EXPECT_EQ(Records[1].Text, TEXT("Activate NS_Sparks on Effect"));
	// In the log as a player's view of it: category, actor, what happened and where.
	EXPECT_EQ(Records[1].ToString(), FString::Printf(TEXT("[    0.0000 f0] Niagara %s: Activate NS_Sparks on Effect @ (X=0.000 Y=0.000 Z=0.000)"),
										 *Actor->GetPathName()));
}

TEST_F(FNiagaraTest, ANewAssetRestartsAPlayingEffectAndOnlyReplacesAnIdleOne)
{
	AEmberActor* Actor = Spawn<AEmberActor>();
	UNiagaraComponent* Playing = AddEffect(*Actor, TEXT("Playing"), Embers, true);
	UNiagaraComponent* Idle = AddEffect(*Actor, TEXT("Idle"), Embers, false);
	// Counted once both effects exist, so the activations from spawning and registering stay out
	// of the comparison below.
	const int32 Before = TestWorld.GetEvents().CountOfCategory(TEXT("Niagara"));

	Playing->SetAsset(Sparks);
	Playing->SetAsset(Sparks);
	Idle->SetAsset(Sparks);
	EXPECT_TRUE(Playing->IsActive());
	EXPECT_FALSE(Idle->IsActive());
	EXPECT_EQ(Idle->GetAsset(), Sparks);

	const TArray<FString> Texts = RecordTexts(TEXT("Niagara"));
	ASSERT_EQ(Texts.Num(), Before + 2) << "setting the same asset again, or an idle effect's, records nothing";
	EXPECT_EQ(Texts[Before], TEXT("Deactivate NS_Embers on Playing"));
	EXPECT_EQ(Texts[Before + 1], TEXT("Activate NS_Sparks on Playing"));
}
