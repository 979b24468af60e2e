/*
 * Exercises how components activate, register, tick and end play, and checks the reflection flags,
 * tags and owners of actors. The fixture starts play and then spawns a ticking actor with two
 * journal components, Ticker and Idle. Tests change a component, step the world and compare tick
 * counts or journal entries. The last two tests stand apart from the fixture.
 */
#include "CorePrinters.h"
#include "FixtureJournal.h"
#include "TickFixtures.h"
#include "UObject/UnrealType.h"
#include "WorldTestSupport.h"
#include <gtest/gtest.h>

namespace
{
	class ComponentTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// The journal is one static array for the whole process, so entries from earlier tests
			// would otherwise still be in it.
			FixtureJournal().Empty();
			World.BeginPlay();
			Actor = World.Spawn<ATickingActor>();
		}

		FTestWorld World;
		ATickingActor* Actor = nullptr;
	};
}

TEST_F(ComponentTest, AutoActivatedComponentsAreActiveOnceTheActorIsSpawned)
{
	EXPECT_TRUE(Actor->Ticker->IsActive());
	EXPECT_FALSE(Actor->Idle->IsActive());
	Actor->Idle->Activate();
	EXPECT_TRUE(Actor->Idle->IsActive());
}

TEST_F(ComponentTest, DeactivationStopsTickingAndActivationResumesIt)
{
	Actor->Ticker->Deactivate();
	EXPECT_FALSE(Actor->Ticker->IsActive());
	World.Step(2);
	EXPECT_EQ(Actor->Ticker->Ticks, 0);
	Actor->Ticker->Activate();
	World.Step(2);
	EXPECT_EQ(Actor->Ticker->Ticks, 2);
}

TEST_F(ComponentTest, AComponentRegisteredDuringPlayBeginsPlayAtOnce)
{
	UJournalComponent* Late = NewObject<UJournalComponent>(Actor, UJournalComponent::StaticClass(), FName(TEXT("Late")));
	Late->PrimaryComponentTick.bCanEverTick = true;
	EXPECT_EQ(Late->GetOwner(), Actor);
	EXPECT_TRUE(Actor->GetComponents().Contains(Late));
	EXPECT_FALSE(Late->HasBegunPlay());
	// Emptied again just before registration, so the comparison below sees only what
	// RegisterComponent causes.
	FixtureJournal().Empty();
	Late->RegisterComponent();
	EXPECT_TRUE(Late->IsRegistered());
	EXPECT_TRUE(Late->HasBegunPlay());
	EXPECT_EQ(FixtureJournal(), TArray<FString>{TEXT("Late BeginPlay")});
	World.Step(1);
	EXPECT_EQ(Late->Ticks, 1);
}

TEST_F(ComponentTest, ADestroyedComponentEndsPlayAndStopsTicking)
{
	// A local copy of the pointer, since the component is still inspected after DestroyComponent.
	UJournalComponent* Ticker = Actor->Ticker;
	Ticker->DestroyComponent();
	EXPECT_EQ(Ticker->EndPlays, 1);
	EXPECT_FALSE(Ticker->IsRegistered());
	EXPECT_TRUE(Ticker->IsPendingKillOrUnreachable());
	EXPECT_EQ(Actor->FindComponentByClass<UJournalComponent>(), Actor->Idle);
	World.Step(2);
	EXPECT_EQ(Ticker->Ticks, 0);
	EXPECT_EQ(Actor->Ticks, 2);
}

TEST_F(ComponentTest, ComponentsOfAClassAreFoundInTheOrderTheyWereMade)
{
	TArray<UJournalComponent*> Found;
	Actor->GetComponents(Found);
	// The extra parentheses keep the preprocessor from splitting the macro argument at the comma
	// inside the braces.
	EXPECT_EQ(Found, (TArray<UJournalComponent*>{Actor->Ticker, Actor->Idle}));
	TArray<USceneComponent*> None;
	Actor->GetComponents(None);
	EXPECT_TRUE(None.IsEmpty());
}

TEST(ActorReflection, ContentCanReachTheActorsSettingsByName)
{
	struct FCase
	{
		const TCHAR* Name;
		// Required flags must all be set, and not one of the excluded flags may be. With CPF_None
		// the first check passes for any property, so the RootComponent row tests only that it
		// exists and lacks CPF_Edit.
		EPropertyFlags Required;
		EPropertyFlags Excluded;
	};
	const FCase Cases[] = {
		{TEXT("Tags"), CPF_Edit | CPF_BlueprintVisible, CPF_BlueprintReadOnly | CPF_DisableEditOnInstance},
		{TEXT("InitialLifeSpan"), CPF_Edit | CPF_BlueprintVisible, CPF_DisableEditOnInstance},
		{TEXT("bCanBeDamaged"), CPF_Edit | CPF_BlueprintVisible, CPF_BlueprintReadOnly},
		{TEXT("RootComponent"), CPF_None, CPF_Edit},
	};
	for (const FCase& Case : Cases)
	{
		const FProperty* Property = AActor::StaticClass()->FindPropertyByName(FName(Case.Name));
		ASSERT_NE(Property, nullptr) << TCHAR_TO_UTF8(Case.Name);
		EXPECT_TRUE(Property->HasAllPropertyFlags(Case.Required)) << TCHAR_TO_UTF8(Case.Name);
		EXPECT_FALSE(Property->HasAnyPropertyFlags(Case.Excluded)) << TCHAR_TO_UTF8(Case.Name);
	}
	EXPECT_NE(USceneComponent::StaticClass()->FindPropertyByName(FName(TEXT("RelativeLocation"))), nullptr);
	EXPECT_TRUE(UActorComponent::StaticClass()->HasAnyClassFlags(CLASS_Abstract));
}

TEST(ActorOwnership, TagsOwnersAndInstigators)
{
	FTestWorld World;
	AActor* Actor = World.Spawn<AActor>();
	Actor->Tags.Add(FName(TEXT("Enemy")));
	// FName comparison ignores case, so "enemy" matches the tag "Enemy".
	EXPECT_TRUE(Actor->ActorHasTag(FName(TEXT("enemy"))));
	EXPECT_FALSE(Actor->ActorHasTag(FName(TEXT("Player"))));
	EXPECT_FALSE(Actor->ActorHasTag(NAME_None));

	AActor* Owner = World.Spawn<AActor>();
	Actor->SetOwner(Owner);
	EXPECT_EQ(Actor->GetOwner(), Owner);
	FLogCapture Log;
	// Owner already owns Actor, so this call would close a loop. It must leave Owner without an
	// owner and log one error.
	Owner->SetOwner(Actor);
	EXPECT_EQ(Owner->GetOwner(), nullptr) << "an owner loop is refused";
	EXPECT_EQ(Log.CountAtOrAbove(ELogVerbosity::Error), 1);

	FActorSpawnParameters Params;
	Params.Owner = Owner;
	AActor* Owned = World->SpawnActor<AActor>(Params);
	EXPECT_EQ(Owned->GetOwner(), Owner);
	EXPECT_EQ(Owned->GetInstigator(), nullptr);
	EXPECT_EQ(Owned->GetInstigatorController(), nullptr);
}
