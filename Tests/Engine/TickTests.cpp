/*
 * Pins down when actors and components tick, in what order, and with which delta, by stepping a
 * world frame by frame and comparing counters, a shared journal and locally recorded name lists.
 * Native ticks are counted by the fixture actors themselves, while content ticks are lambdas
 * attached to classes built at run time. Play has to begin before anything ticks, so the tests
 * call BeginPlay before the frames they measure. The later tests change what ticks between or
 * during frames and check that spawn order survives.
 */
#include "CorePrinters.h"
#include "Engine/BlueprintGeneratedClass.h"
#include "FixtureJournal.h"
#include "Kismet/GameplayStatics.h"
#include "TickFixtures.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include "WorldTestSupport.h"
#include <gtest/gtest.h>

namespace
{
	class TickTest : public ::testing::Test
	{
	protected:
		// The journal is reached through a free function and not held by the fixture, so entries
		// from an earlier test have to be dropped here.
		void SetUp() override { FixtureJournal().Empty(); }
		FTestWorld World;
	};

	// Makes a class that stands in for loaded content: BP_TickChild gives the package
	// /Game/EngineTests/BP_TickChild and, in it, the class BP_TickChild_C. Passing such a class as
	// Parent builds a chain of content classes.
	UBlueprintGeneratedClass* MakeBlueprint(const TCHAR* Name, UClass* Parent)
	{
		UPackage* Package = CreatePackage(*(FString(TEXT("/Game/EngineTests/")) + Name));
		return UBlueprintGeneratedClass::Create(Package, FName(*(FString(Name) + TEXT("_C"))), Parent);
	}
}

TEST_F(TickTest, ActorsAndComponentsTickOnlyIfTheyCanAndOnlyOncePlaying)
{
	ATickingActor* Ticking = World.Spawn<ATickingActor>();
	AIdleActor* Idle = World.Spawn<AIdleActor>();
	// Both actors exist while these two frames pass, so the 3 ticks expected later also prove that
	// earlier frames are not made up for once play begins.
	World.Step(2);
	EXPECT_EQ(Ticking->Ticks, 0) << "no ticks before play begins";
	EXPECT_EQ(Ticking->Ticker->Ticks, 0);

	World.BeginPlay();
	World.Step(3);
	EXPECT_EQ(Ticking->Ticks, 3);
	EXPECT_FLOAT_EQ(Ticking->LastDeltaSeconds, 1.f / 60.f);
	EXPECT_EQ(Ticking->Ticker->Ticks, 3);
	EXPECT_EQ(Ticking->Idle->Ticks, 0) << "its bCanEverTick is not set";
	EXPECT_EQ(Idle->Ticks, 0) << "its bCanEverTick is not set";
	EXPECT_EQ(Idle->Ticker->Ticks, 3) << "a component ticks even when its actor cannot";
}

TEST_F(TickTest, TheActorTicksBeforeItsComponentsEachFrame)
{
	World.BeginPlay();
	World.Spawn<ATickingActor>();
	// Drops whatever spawning wrote, leaving just the two frames to compare.
	FixtureJournal().Empty();
	World.Step(2);
	EXPECT_EQ(FixtureJournal(), (TArray<FString>{TEXT("Actor Tick"), TEXT("Ticker Tick"), TEXT("Actor Tick"), TEXT("Ticker Tick")}));
}

TEST_F(TickTest, DisabledTickFunctionsDoNotTick)
{
	World.BeginPlay();
	ATickingActor* Actor = World.Spawn<ATickingActor>();
	Actor->SetActorTickEnabled(false);
	// The actor and its component have separate tick functions, so switching off one leaves the
	// other running. Both go off here, and turning the actor back on must not bring the component
	// with it.
	Actor->Ticker->SetComponentTickEnabled(false);
	World.Step(2);
	EXPECT_EQ(Actor->Ticks, 0);
	EXPECT_EQ(Actor->Ticker->Ticks, 0);
	Actor->SetActorTickEnabled(true);
	World.Step(1);
	EXPECT_EQ(Actor->Ticks, 1);
	EXPECT_EQ(Actor->Ticker->Ticks, 0);
}

TEST_F(TickTest, BaseTickAndBeginPlayRunTheContentEvents)
{
	UBlueprintGeneratedClass* Blueprint = MakeBlueprint(TEXT("BP_TickingActor"), ATickingActor::StaticClass());
	int32 ScriptBeginPlays = 0;
	TArray<float> ScriptDeltas;
	ASSERT_NE(Blueprint->OverrideEvent(FName(TEXT("ReceiveBeginPlay")), [&ScriptBeginPlays](UObject*, void*) { ++ScriptBeginPlays; }), nullptr);
	UFunction* TickEvent = Blueprint->OverrideEvent(FName(TEXT("ReceiveTick")), [&ScriptDeltas](UObject* Context, void* Parms) {
		// The event gets its parameters as a raw block of memory, so the lambda finds DeltaSeconds
		// by name through the function's properties and reads the float at that property's offset.
		FProperty* Delta = Context->FindFunction(FName(TEXT("ReceiveTick")))->FindPropertyByName(FName(TEXT("DeltaSeconds")));
		ScriptDeltas.Add(*Delta->ContainerPtrToValuePtr<float>(Parms));
	});
	ASSERT_NE(TickEvent, nullptr);

	World.BeginPlay();
	// Spawned with the Blueprint class but handled as its native parent. Play has already begun,
	// so the begin play event runs within the spawn and the count is 1 before any frame.
	ATickingActor* Actor = World->SpawnActor<ATickingActor>(Blueprint);
	ASSERT_NE(Actor, nullptr);
	EXPECT_EQ(ScriptBeginPlays, 1);
	World.Step(2);
	// The fixture's Tick calls the base first, which runs the content's Tick.
	EXPECT_EQ(Actor->Ticks, 2);
	EXPECT_EQ(ScriptDeltas, (TArray<float>{1.f / 60.f, 1.f / 60.f}));
	EXPECT_EQ(Actor->Ticker->Ticks, 2) << "the Blueprint instance has its own ticking component";
}

TEST_F(TickTest, ContentTickRunsForTheClassesThatHaveItAndAnEventAddedLaterIsHeard)
{
	const FName TickName(TEXT("ReceiveTick"));
	TArray<FString> Calls;
	const auto Journal = [&Calls](UObject* Context, void*) { Calls.Add(Context->GetClass()->GetName()); };
	UBlueprintGeneratedClass* Plain = MakeBlueprint(TEXT("BP_PlainTicker"), ATickingActor::StaticClass());
	UBlueprintGeneratedClass* Parent = MakeBlueprint(TEXT("BP_TickParent"), ATickingActor::StaticClass());
	UBlueprintGeneratedClass* Child = MakeBlueprint(TEXT("BP_TickChild"), Parent);
	UBlueprintGeneratedClass* Component = MakeBlueprint(TEXT("BP_TickComponent"), UJournalComponent::StaticClass());
	// Only the parent gets the event. The child must find it by inheritance, and the plain class
	// must run without one.
	ASSERT_NE(Parent->OverrideEvent(TickName, Journal), nullptr);

	World.BeginPlay();
	ATickingActor* PlainActor = World->SpawnActor<ATickingActor>(Plain);
	ATickingActor* ParentActor = World->SpawnActor<ATickingActor>(Parent);
	ATickingActor* ChildActor = World->SpawnActor<ATickingActor>(Child);
	ASSERT_TRUE(PlainActor && ParentActor && ChildActor);
	UJournalComponent* Owned = NewObject<UJournalComponent>(PlainActor, Component, FName(TEXT("Owned")));
	// Has to be set before RegisterComponent, since registration is where a component's tick
	// function is hooked up, and it is skipped for one that cannot tick.
	Owned->PrimaryComponentTick.bCanEverTick = true;
	Owned->RegisterComponent();
	World.Step(1);
	EXPECT_EQ(Calls, (TArray<FString>{TEXT("BP_TickParent_C"), TEXT("BP_TickChild_C")})) << "the child inherits its parent's event";
	EXPECT_EQ(PlainActor->Ticks, 1) << "the native tick runs whether or not content has one";
	EXPECT_EQ(Owned->Ticks, 1);

	// Each class has looked its event up by now: what content gains afterwards must still be found.
	ASSERT_NE(Plain->OverrideEvent(TickName, Journal), nullptr);
	ASSERT_NE(Component->OverrideEvent(TickName, Journal), nullptr);
	// Forgets the first frame's calls so that the second frame is compared alone.
	Calls.Empty();
	World.Step(1);
	// The component was registered after all three actors had spawned, yet its event comes
	// directly after its owner's and before the next actor's: components tick along with their
	// actor.
	EXPECT_EQ(Calls, (TArray<FString>{TEXT("BP_PlainTicker_C"), TEXT("BP_TickComponent_C"), TEXT("BP_TickParent_C"), TEXT("BP_TickChild_C")}));
}

TEST_F(TickTest, TimeDilationSlowsWorldTimeButNotRealTime)
{
	World.BeginPlay();
	ATickingActor* Actor = World.Spawn<ATickingActor>();
	UGameplayStatics::SetGlobalTimeDilation(Actor, 0.5f);
	EXPECT_FLOAT_EQ(UGameplayStatics::GetGlobalTimeDilation(World.Get()), 0.5f);
	// Sixty frames of 1/60 s make 1 s of real time. At half speed each adds 0.5/60 s to world
	// time, which ends at 0.5 s, while the frame number still rises by one per step.
	World.Step(60);
	EXPECT_NEAR(World->GetTimeSeconds(), 0.5, 1e-5);
	EXPECT_NEAR(World->GetRealTimeSeconds(), 1.0, 1e-5);
	EXPECT_FLOAT_EQ(World->GetDeltaSeconds(), 0.5f / 60.f);
	EXPECT_FLOAT_EQ(Actor->LastDeltaSeconds, 0.5f / 60.f);
	EXPECT_EQ(World->GetFrameNumber(), 60u);
}

TEST(TimeDilation, IsClampedToTheWorldSettingsBounds)
{
	FTestWorld World;
	FLogCapture Log;
	UGameplayStatics::SetGlobalTimeDilation(World.Get(), 100.f);
	EXPECT_FLOAT_EQ(UGameplayStatics::GetGlobalTimeDilation(World.Get()), 20.f);
	UGameplayStatics::SetGlobalTimeDilation(World.Get(), 0.f);
	EXPECT_FLOAT_EQ(UGameplayStatics::GetGlobalTimeDilation(World.Get()), 0.0001f);
	// One warning for 100, brought down to 20, and one for 0, brought up to 0.0001. The count is
	// taken before the null context is tried, so it covers just the two clamped values.
	EXPECT_EQ(Log.CountAtOrAbove(ELogVerbosity::Warning), 2);
	UGameplayStatics::SetGlobalTimeDilation(nullptr, 2.f);
	EXPECT_FLOAT_EQ(UGameplayStatics::GetGlobalTimeDilation(nullptr), 1.f);
}

TEST_F(TickTest, ReenabledTickFunctionsKeepTheirPlace)
{
	World.BeginPlay();
	ATickingActor* Single = World.Spawn<ATickingActor>();
	// A frame passes while the actor is off and its component stays on, so the actor must be put
	// back ahead of a function that never left the list.
	Single->SetActorTickEnabled(false);
	World.Step(1);
	Single->SetActorTickEnabled(true);
	FixtureJournal().Empty();
	World.Step(1);
	EXPECT_EQ(FixtureJournal(), (TArray<FString>{TEXT("Actor Tick"), TEXT("Ticker Tick")})) << "the actor still ticks before its component";
	// Leaves only the three actors spawned below to tick in the second half.
	Single->Destroy();

	TArray<FString> Order;
	const auto Record = [&Order](ATickingActor& Actor) { Order.Add(Actor.GetName()); };
	TArray<ATickingActor*> Actors;
	for (int32 Index = 0; Index < 3; ++Index)
	{
		Actors.Add(World.Spawn<ATickingActor>());
		Actors.Last()->OnTick = Record;
	}
	// Takes out the first in line: if enabling simply appended, it would come back last and the
	// final order would be 1, 2, 0.
	Actors[0]->SetActorTickEnabled(false);
	World.Step(1);
	EXPECT_EQ(Order, (TArray<FString>{Actors[1]->GetName(), Actors[2]->GetName()}));
	Actors[0]->SetActorTickEnabled(true);
	Order.Reset();
	World.Step(1);
	EXPECT_EQ(Order, (TArray<FString>{Actors[0]->GetName(), Actors[1]->GetName(), Actors[2]->GetName()})) << "spawn order, not enable order";
}

// Today's rules for a frame that changes what ticks: what is destroyed or disabled before its turn does
// not tick; what is spawned ticks from the next frame.
TEST_F(TickTest, ChangesDuringAFrame)
{
	World.BeginPlay();
	TArray<FString> Order;
	const auto Record = [&Order](ATickingActor& Actor) { Order.Add(Actor.GetName()); };
	ATickingActor* First = World.Spawn<ATickingActor>();
	ATickingActor* Second = World.Spawn<ATickingActor>();
	ATickingActor* Third = World.Spawn<ATickingActor>();
	ATickingActor* Spawned = nullptr;
	First->OnTick = [&](ATickingActor& Actor) {
		Record(Actor);
		// True only in the first frame. Without this check the second frame would destroy and
		// spawn again.
		if (!Spawned)
		{
			// Third is later in the same frame's order, so it has not had its turn when it goes.
			Third->Destroy();
			Spawned = World.Spawn<ATickingActor>();
			Spawned->OnTick = Record;
		}
	};
	Second->OnTick = [&](ATickingActor& Actor) {
		Record(Actor);
		Actor.SetActorTickEnabled(false);
		// Asks for a tick on a component whose actor First has just destroyed. It must not bring
		// the component back into the frame, which is why its count stays 0 below.
		Third->Ticker->SetComponentTickEnabled(true);
	};
	Third->OnTick = Record;
	World.Step(1);
	EXPECT_EQ(Order, (TArray<FString>{First->GetName(), Second->GetName()}));
	EXPECT_EQ(Third->Ticker->Ticks, 0) << "its components were unregistered with it";
	EXPECT_EQ(Second->Ticker->Ticks, 1) << "only the actor's own tick was disabled";
	ASSERT_NE(Spawned, nullptr);
	EXPECT_EQ(Spawned->Ticks, 0);
	EXPECT_EQ(Spawned->Ticker->Ticks, 0);

	Order.Reset();
	World.Step(1);
	// Second switched itself off during the first frame and Third is gone. Spawned gets its first
	// turn, after First because it was spawned later.
	EXPECT_EQ(Order, (TArray<FString>{First->GetName(), Spawned->GetName()}));
	EXPECT_EQ(Spawned->Ticker->Ticks, 1);
	EXPECT_EQ(Third->Ticks, 0);
}

// Disabling most of what ticks closes the holes; what is enabled again afterwards has no hole to go back
// to and must still find its place among the others.
TEST_F(TickTest, ReenabledAfterMostWereDisabledKeepSpawnOrder)
{
	World.BeginPlay();
	TArray<FString> Order;
	const auto Record = [&Order](ATickingActor& Actor) { Order.Add(Actor.GetName()); };
	TArray<ATickingActor*> Actors;
	for (int32 Index = 0; Index < 5; ++Index)
	{
		Actors.Add(World.Spawn<ATickingActor>());
		Actors.Last()->OnTick = Record;
	}
	// Switches off both functions of four actors out of five, eight of the ten that were ticking,
	// so that far more are off than on.
	for (int32 Index = 0; Index < 4; ++Index)
	{
		Actors[Index]->SetActorTickEnabled(false);
		Actors[Index]->Ticker->SetComponentTickEnabled(false);
	}
	World.Step(1);
	EXPECT_EQ(Order, (TArray<FString>{Actors[4]->GetName()}));

	// Enabled in the reverse of spawn order, so that an order taken from the enabling calls would
	// show up as 3, 1, 4 instead of 1, 3, 4.
	Actors[3]->SetActorTickEnabled(true);
	Actors[1]->SetActorTickEnabled(true);
	Order.Reset();
	World.Step(1);
	EXPECT_EQ(Order, (TArray<FString>{Actors[1]->GetName(), Actors[3]->GetName(), Actors[4]->GetName()}));

	Actors[0]->SetActorTickEnabled(true);
	// Off and on again with no frame in between: the actor must tick once, in its old place,
	// neither twice nor at the end.
	Actors[3]->SetActorTickEnabled(false);
	Actors[3]->SetActorTickEnabled(true);
	Order.Reset();
	World.Step(1);
	EXPECT_EQ(Order, (TArray<FString>{Actors[0]->GetName(), Actors[1]->GetName(), Actors[3]->GetName(), Actors[4]->GetName()}));
	EXPECT_EQ(Actors[2]->Ticker->Ticks, 0);
}
