/*
 * Checks the life of an actor in a world: which spawn requests are refused, what a spawned actor
 * has at once, when it begins play, how iteration sees it and what destroying it or its world
 * does. The shared fixture creates a world where play has not begun, so tests that need play call
 * BeginPlay themselves, and the order of spawning and that call is often the point. Event order is
 * read from the journal that the ticking fixtures write to.
 */
#include "CorePrinters.h"
#include "EngineUtils.h"
#include "FixtureJournal.h"
#include "GameFramework/DamageType.h"
#include "GameFramework/HUD.h"
#include "GameFramework/Info.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/WorldSettings.h"
#include "SceneFixtures.h"
#include "TickFixtures.h"
#include "WorldTestSupport.h"
#include <gtest/gtest.h>

namespace
{
	class SpawnActorTest : public ::testing::Test
	{
	protected:
		// The journal is shared between tests, so lines left by an earlier one must be removed.
		void SetUp() override { FixtureJournal().Empty(); }
		FTestWorld World;
	};
}

TEST_F(SpawnActorTest, RefusesWhatIsNotASpawnableActorClass)
{
	struct FCase
	{
		const char* Name;
		UClass* Class;
	};
	const FCase Cases[] = {
		{"null class", nullptr},
		{"abstract actor class", AInfo::StaticClass()},
		{"class that is not an actor", UDamageType::StaticClass()},
	};
	// Taken first, as the world already holds its settings actor; the count must be the same after
	// all the refusals.
	const int32 ActorsBefore = World->GetActors().Num();
	for (const FCase& Case : Cases)
	{
		// A new capture for each case keeps the counts apart: two refused spawns must give exactly
		// two warnings.
		FLogCapture Log;
		EXPECT_EQ(World->SpawnActor(Case.Class), nullptr) << Case.Name;
		EXPECT_EQ(World->SpawnActor<AActor>(Case.Class, FVector::ZeroVector, FRotator::ZeroRotator), nullptr) << Case.Name;
		EXPECT_EQ(Log.CountAtOrAbove(ELogVerbosity::Warning), 2) << Case.Name;
	}
	// The class itself can be spawned, but a HUD could not be returned as a pawn, so the request
	// is refused and no actor may be left behind.
	EXPECT_EQ(World->SpawnActor<APawn>(AHUD::StaticClass()), nullptr) << "an actor class that is not the T asked for";
	EXPECT_EQ(World->GetActors().Num(), ActorsBefore);
}

TEST_F(SpawnActorTest, RefusesANameThatIsTaken)
{
	FActorSpawnParameters Params;
	Params.Name = FName(TEXT("Unique"));
	AActor* First = World->SpawnActor<AActor>(Params);
	ASSERT_NE(First, nullptr);
	EXPECT_EQ(First->GetFName(), FName(TEXT("Unique")));
	FLogCapture Log;
	// The same parameters ask for the same name in the same world, which fails with one error
	// instead of choosing another name.
	EXPECT_EQ(World->SpawnActor<AActor>(Params), nullptr);
	EXPECT_EQ(Log.CountAtOrAbove(ELogVerbosity::Error), 1);
}

TEST_F(SpawnActorTest, SpawnedActorIsInTheWorldWithItsComponentsRegistered)
{
	const FVector Location(100.0, -50.0, 20.0);
	const FRotator Rotation(0.0, 45.0, 0.0);
	// This class has one component, and it is not a scene component, so there is no root to take
	// the location and rotation given here.
	AIdleActor* Actor = World.Spawn<AIdleActor>(AIdleActor::StaticClass(), Location, Rotation);
	ASSERT_NE(Actor, nullptr);
	EXPECT_EQ(Actor->GetOuter(), World.Get());
	EXPECT_EQ(Actor->GetWorld(), World.Get());
	EXPECT_EQ(Actor->Ticker->GetWorld(), World.Get());
	EXPECT_EQ(Actor->Ticker->GetOwner(), Actor);
	EXPECT_TRUE(Actor->Ticker->IsRegistered());
	EXPECT_EQ(Actor->GetComponents().Num(), 1);
	EXPECT_EQ(Actor->FindComponentByClass<UJournalComponent>(), Actor->Ticker);
	EXPECT_EQ(World->GetActors().Last(), Actor);
	EXPECT_FALSE(Actor->HasActorBegunPlay()) << "play has not begun in this world";
	// Without a root component an actor has no place of its own.
	EXPECT_EQ(Actor->GetActorLocation(), FVector::ZeroVector);
	// Moving goes through the root component, so without one it reports failure.
	EXPECT_FALSE(Actor->SetActorLocation(Location));
}

TEST_F(SpawnActorTest, RootTakesTheSpawnTransformOnTopOfItsDefaultOffset)
{
	// A yaw of 90 turns the root's offset (10, 0, 0) into (0, 10, 0); added to the spawn point
	// (100, 0, 0), this gives (100, 10, 0).
	AOffsetRootActor* Actor = World.Spawn<AOffsetRootActor>(AOffsetRootActor::StaticClass(), FVector(100.0, 0.0, 0.0), FRotator(0.0, 90.0, 0.0));
	ASSERT_NE(Actor, nullptr);
	// The root's own offset of 10 forward is turned with the actor.
	EXPECT_TRUE(Actor->GetActorLocation().Equals(FVector(100.0, 10.0, 0.0), 1e-9)) << Actor->GetActorLocation();
	EXPECT_NEAR(Actor->GetActorRotation().Yaw, 90.0, 1e-9);
	EXPECT_TRUE(Actor->GetActorForwardVector().Equals(FVector(0.0, 1.0, 0.0), 1e-9));
}

TEST_F(SpawnActorTest, ActorsSpawnedBeforePlayBeginInSpawnOrderAndLaterOnesAtOnce)
{
	ATickingActor* First = World.Spawn<ATickingActor>();
	ATickingActor* Second = World.Spawn<ATickingActor>();
	// Spawning alone must journal nothing while play has not begun.
	EXPECT_TRUE(FixtureJournal().IsEmpty());
	World.BeginPlay();
	EXPECT_TRUE(First->HasActorBegunPlay());
	EXPECT_TRUE(Second->HasActorBegunPlay());
	EXPECT_TRUE(First->Ticker->HasBegunPlay());
	// The base BeginPlay begins the components; each fixture journals after calling it.
	const TArray<FString> Expected{TEXT("Ticker BeginPlay"), TEXT("Idle BeginPlay"), TEXT("Actor BeginPlay"), TEXT("Ticker BeginPlay"),
		TEXT("Idle BeginPlay"), TEXT("Actor BeginPlay")};
	EXPECT_EQ(FixtureJournal(), Expected);

	// Emptied so that the next comparison holds just the late actor's lines.
	FixtureJournal().Empty();
	ATickingActor* Late = World.Spawn<ATickingActor>();
	EXPECT_TRUE(Late->HasActorBegunPlay()) << "BeginPlay runs before SpawnActor returns once the world plays";
	EXPECT_EQ(FixtureJournal(), (TArray<FString>{TEXT("Ticker BeginPlay"), TEXT("Idle BeginPlay"), TEXT("Actor BeginPlay")}));
}

TEST_F(SpawnActorTest, ActorIteratorVisitsLiveActorsOfTheClassInSpawnOrder)
{
	ATickingActor* A = World.Spawn<ATickingActor>();
	World.Spawn<AIdleActor>();
	ATickingActor* B = World.Spawn<ATickingActor>();
	ATickingActor* C = World.Spawn<ATickingActor>();
	// Destroyed between A and C, so the iterator has to step over it without losing the order.
	B->Destroy();
	TArray<ATickingActor*> Visited;
	for (TActorIterator<ATickingActor> It(World.Get()); It; ++It)
	{
		Visited.Add(*It);
	}
	EXPECT_EQ(Visited, (TArray<ATickingActor*>{A, C}));

	int32 AllActors = 0;
	for (TActorIterator<AActor> It(World.Get()); It; ++It)
	{
		++AllActors;
	}
	EXPECT_EQ(AllActors, 4) << "world settings, A, the idle actor and C";
	// The world settings are the first actor of a world, ahead of anything spawned later.
	EXPECT_EQ(World->GetActors()[0], World->GetWorldSettings());
}

TEST_F(SpawnActorTest, DestroyEndsPlayAndKeepsTheObjectUntilCollected)
{
	World.BeginPlay();
	ATickingActor* Actor = World.Spawn<ATickingActor>();
	// Drops the BeginPlay lines that the spawn has just written.
	FixtureJournal().Empty();
	EXPECT_TRUE(Actor->Destroy());
	EXPECT_TRUE(Actor->IsActorBeingDestroyed());
	EXPECT_TRUE(Actor->IsPendingKillOrUnreachable());
	EXPECT_FALSE(Actor->HasActorBegunPlay());
	// Reading the actor and its component after Destroy works because the objects remain until
	// garbage is collected, and no collection happens before the checks end.
	EXPECT_FALSE(Actor->Ticker->IsRegistered());
	EXPECT_FALSE(World->GetActors().Contains(Actor));
	EXPECT_EQ(Actor->EndPlays, 1);
	EXPECT_EQ(Actor->Ticker->EndPlays, 1);
	// The 0 is EEndPlayReason::Destroyed.
	EXPECT_TRUE(FixtureJournal().Contains(TEXT("Actor EndPlay 0")));
	// Destroying again changes nothing.
	EXPECT_TRUE(Actor->Destroy());
	// Still one, so the second Destroy returned true without ending play again.
	EXPECT_EQ(Actor->EndPlays, 1);

	World.Step(3);
	EXPECT_EQ(Actor->Ticks, 0) << "a destroyed actor does not tick";
	EXPECT_EQ(Actor->Ticker->Ticks, 0);
}

TEST_F(SpawnActorTest, WorldSettingsCannotBeDestroyed)
{
	AWorldSettings* Settings = World->GetWorldSettings();
	FLogCapture Log;
	EXPECT_FALSE(Settings->Destroy());
	// A refused Destroy must not leave the settings marked as garbage either.
	EXPECT_FALSE(Settings->IsPendingKillOrUnreachable());
}

TEST(WorldTeardown, EndsPlayForEveryActor)
{
	FixtureJournal().Empty();
	{
		// The inner block ends the world's lifetime before the journal is read; the world's
		// destruction is what ends play here.
		FTestWorld World;
		World.BeginPlay();
		World.Spawn<ATickingActor>();
		World.Spawn<ATickingActor>();
	}
	// EEndPlayReason::Quit
	EXPECT_EQ(FixtureJournal().FilterByPredicate([](const FString& Line) { return Line == TEXT("Actor EndPlay 4"); }).Num(), 2);
}

TEST(WorldCreation, NamesTheWorldAndItsPackageAsTheEngineDoes)
{
	// Both worlds are alive together, so their packages need different names although each world
	// has the same one.
	FTestWorld First;
	FTestWorld Second;
	EXPECT_EQ(First->GetName(), FString(TEXT("Untitled")));
	EXPECT_TRUE(First->GetOuter()->GetName().StartsWith(TEXT("/Temp/Untitled_")));
	EXPECT_NE(First->GetOuter(), Second->GetOuter());
	EXPECT_TRUE(First->IsGameWorld());
	ASSERT_NE(First->GetWorldSettings(), nullptr);
	EXPECT_EQ(First->GetWorldSettings()->GetWorld(), First.Get());
	EXPECT_FALSE(First->HasBegunPlay());
}
