/*
 * Checks at which frame timers fire, and that cleared, replaced or orphaned ones do not.
 * World-based tests step in frames of 1/60 s, usually stopping one frame short of the due time and
 * then taking the last one, so that an error of a single frame fails. World time drives the
 * timers, so dilation stretches them, and life spans are tested the same way. Tests of ordering
 * and catching up tick a bare timer manager instead, with one large delta. Timers whose object
 * ended without being destroyed are also followed through the event records and the log.
 */
#include "CorePrinters.h"
#include "Kismet/GameplayStatics.h"
#include "TickFixtures.h"
#include "TimerManager.h"
#include "WorldTestSupport.h"
#include <gtest/gtest.h>

namespace
{
	class WorldTimerTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// Play begins before the spawn and no frame has passed yet, so frame counts in the
			// tests start from world time 0.
			World.BeginPlay();
			Target = World.Spawn<ATimerTarget>();
		}

		FTimerManager& Timers() const { return World->GetTimerManager(); }
		int32 Fires() const { return Target->Fired.Num(); }

		FTestWorld World;
		// Owned by the world, not by the fixture. Fires() reads through it, so a test that has the
		// object collected must not call Fires() afterwards.
		ATimerTarget* Target = nullptr;
		FTimerHandle Handle;
	};
}

TEST_F(WorldTimerTest, OneShotFiresOnceAtItsTime)
{
	Timers().SetTimer(Handle, Target, &ATimerTarget::OnTimer, 1.f);
	EXPECT_TRUE(Handle.IsValid());
	EXPECT_TRUE(Timers().IsTimerActive(Handle));
	// 59 frames reach 59/60 s, just short of the due time. The next frame lands on 1 s.
	World.Step(59);
	EXPECT_EQ(Fires(), 0);
	World.Step(1);
	ASSERT_EQ(Fires(), 1);
	EXPECT_NEAR(Target->FireTimes[0], 1.0, 1e-5);
	EXPECT_FALSE(Timers().IsTimerActive(Handle)) << "a one-shot is gone once it has fired";
	World.Step(120);
	EXPECT_EQ(Fires(), 1);
}

TEST_F(WorldTimerTest, SettingAPendingTimerAgainReplacesIt)
{
	Timers().SetTimer(Handle, Target, &ATimerTarget::OnTimer, 1.f);
	// Copied because setting the timer again overwrites Handle, and the old value is needed to ask
	// about the replaced timer.
	const FTimerHandle First = Handle;
	World.Step(30);
	Timers().SetTimer(Handle, Target, &ATimerTarget::OnOtherTimer, 1.f);
	EXPECT_NE(Handle, First);
	EXPECT_FALSE(Timers().TimerExists(First));
	// The replacement was set at frame 30 and is due at frame 90. This stops at frame 89, well
	// past frame 60, when the first one would have fired.
	World.Step(59);
	EXPECT_EQ(Fires(), 0) << "the first timer's time has passed, but it was replaced";
	World.Step(1);
	EXPECT_EQ(Target->Fired, TArray<FString>{TEXT("OnOtherTimer")});
	EXPECT_NEAR(Target->FireTimes[0], 1.5, 1e-5);
}

TEST_F(WorldTimerTest, ClearedTimerNeverFires)
{
	Timers().SetTimer(Handle, Target, &ATimerTarget::OnTimer, 0.5f);
	World.Step(10);
	Timers().ClearTimer(Handle);
	EXPECT_FALSE(Handle.IsValid());
	World.Step(120);
	EXPECT_EQ(Fires(), 0);
}

TEST_F(WorldTimerTest, ANonPositiveRateClearsTheTimer)
{
	Timers().SetTimer(Handle, Target, &ATimerTarget::OnTimer, 0.5f);
	const FTimerHandle First = Handle;
	// A rate of 0 does not mean firing at once: the call only removes the pending timer and resets
	// the handle.
	Timers().SetTimer(Handle, Target, &ATimerTarget::OnTimer, 0.f);
	EXPECT_FALSE(Handle.IsValid());
	EXPECT_FALSE(Timers().TimerExists(First));
	World.Step(60);
	EXPECT_EQ(Fires(), 0);
}

TEST_F(WorldTimerTest, TimerOfADestroyedActorNeverFires)
{
	FTimerHandle DelegateHandle;
	Timers().SetTimer(Handle, Target, &ATimerTarget::OnTimer, 0.5f);
	// Covers the other way to bind, through a delegate, and a loop as well: both have to be traced
	// back to the actor when it is destroyed.
	Timers().SetTimer(DelegateHandle, FTimerDelegate::CreateUObject(Target, &ATimerTarget::OnOtherTimer), 0.5f, true);
	World.Step(10);
	Target->Destroy();
	World.Step(120);
	EXPECT_EQ(Fires(), 0);
	EXPECT_FALSE(Timers().TimerExists(Handle));
	EXPECT_FALSE(Timers().TimerExists(DelegateHandle));
	EXPECT_EQ(World.GetEvents().CountOfCategory(TEXT("Timer")), 0) << "destroying the actor cleared its timers: none came due for it";
}

TEST_F(WorldTimerTest, TimerOfAnObjectMarkedAsGarbageNeverFires)
{
	Timers().SetTimer(Handle, Target, &ATimerTarget::OnTimer, 0.5f);
	// Unlike Destroy(), this leaves the actor's timers in the queue, so the timer is still there
	// to come due at frame 30.
	Target->MarkAsGarbage();
	// Starts capturing only now, so the single warning expected below comes from the frames that
	// follow.
	FLogCapture Log;
	World.Step(60);
	EXPECT_EQ(Fires(), 0);
	EXPECT_FALSE(Timers().TimerExists(Handle));
	// Its timer outlived its object's end: the validation notes it when it comes due.
	const TArray<FGameEventRecord> Noted = World.GetEvents().GetRecordsOfCategory(TEXT("Timer"));
	ASSERT_EQ(Noted.Num(), 1) << TCHAR_TO_UTF8(*World.GetEvents().ToText());
	EXPECT_EQ(Noted[0].Text, FString::Printf(TEXT("Due for %s, which is destroyed: not called"), *Target->GetName()));
	EXPECT_EQ(Noted[0].Source, Target->GetPathName());
	EXPECT_EQ(Log.CountAtOrAbove(ELogVerbosity::Warning), 1);
}

TEST_F(WorldTimerTest, LoopingTimerFiresEachPeriodAfterItsFirstDelay)
{
	Timers().SetTimer(Handle, Target, &ATimerTarget::OnTimer, 0.5f, true, 0.25f);
	// 75 frames. The first delay of 0.25 s replaces the first period only, so the calls come at
	// frames 15, 45 and 75, half a second apart.
	World.StepSeconds(1.25);
	ASSERT_EQ(Fires(), 3);
	EXPECT_NEAR(Target->FireTimes[0], 0.25, 1e-5);
	EXPECT_NEAR(Target->FireTimes[1], 0.75, 1e-5);
	EXPECT_NEAR(Target->FireTimes[2], 1.25, 1e-5);
	EXPECT_TRUE(Timers().IsTimerActive(Handle));
}

TEST_F(WorldTimerTest, ATimerMayClearItselfFromItsOwnCall)
{
	// The handle lives in the target so that the callback can reach it. Left alone, this loop
	// would fire four times in 60 frames.
	Timers().SetTimer(Target->OwnHandle, Target, &ATimerTarget::ClearOwnTimer, 0.25f, true);
	World.Step(60);
	EXPECT_EQ(Target->Fired, TArray<FString>{TEXT("ClearOwnTimer")});
	EXPECT_FALSE(Target->OwnHandle.IsValid());
}

TEST_F(WorldTimerTest, RemainingAndElapsedFollowTheTimer)
{
	// With no timer behind the handle, both queries answer -1, which cannot be mistaken for a real
	// time of 0.
	EXPECT_FLOAT_EQ(Timers().GetTimerRemaining(Handle), -1.f) << "no timer";
	EXPECT_FLOAT_EQ(Timers().GetTimerElapsed(Handle), -1.f);
	Timers().SetTimer(Handle, Target, &ATimerTarget::OnTimer, 1.f);
	EXPECT_NEAR(Timers().GetTimerRemaining(Handle), 1.f, 1e-5);
	World.Step(30);
	EXPECT_NEAR(Timers().GetTimerRemaining(Handle), 0.5f, 1e-5);
	EXPECT_NEAR(Timers().GetTimerElapsed(Handle), 0.5f, 1e-5);
	EXPECT_FLOAT_EQ(Timers().GetTimerRate(Handle), 1.f);
}

TEST_F(WorldTimerTest, TimeDilationSlowsTimersWithWorldTime)
{
	UGameplayStatics::SetGlobalTimeDilation(World.Get(), 0.5f);
	Timers().SetTimer(Handle, Target, &ATimerTarget::OnTimer, 1.f);
	// At half speed a frame is worth 1/120 s of world time, so a timer of 1 s needs 120 frames,
	// which is 2 s of real time.
	World.Step(119);
	EXPECT_EQ(Fires(), 0);
	World.Step(1);
	ASSERT_EQ(Fires(), 1);
	EXPECT_NEAR(Target->FireTimes[0], 1.0, 1e-5) << "one second of world time";
	EXPECT_NEAR(World->GetRealTimeSeconds(), 2.0, 1e-5);
}

// The world advances its time before its actors tick and ticks the timers after them: a timer set in
// either place counts from the frame's time.
TEST_F(WorldTimerTest, TimerSetDuringAFrameCountsFromThatFramesTime)
{
	World.Step(19);
	// The target sets its timer from its own tick in frame 20. Counted from that frame's time, 30
	// frames of delay make it due at frame 50. Counting from the previous frame's time would make
	// it fire at 49.
	Target->DelayToSetOnTick = 0.5f;
	World.Step(1);
	ASSERT_TRUE(Target->OwnHandle.IsValid());
	World.Step(29);
	EXPECT_EQ(Fires(), 0);
	World.Step(1);
	ASSERT_EQ(Fires(), 1);
	EXPECT_NEAR(Target->FireTimes[0], 50.0 / 60.0, 1e-5);

	FTimerHandle Inner;
	// Set after frame 50 and due at frame 60, where its callback sets Inner. Half a second from
	// there is frame 90, so 89 must still be quiet.
	Timers().SetTimer(Handle,
		FTimerDelegate::CreateLambda([this, &Inner] { Timers().SetTimer(Inner, Target, &ATimerTarget::OnOtherTimer, 0.5f); }), 10.f / 60.f,
		false);
	World.Step(10);
	ASSERT_TRUE(Inner.IsValid()) << "set from a timer's call in frame 60";
	World.Step(29);
	EXPECT_EQ(Fires(), 1);
	World.Step(1);
	ASSERT_EQ(Fires(), 2);
	EXPECT_NEAR(Target->FireTimes[1], 90.0 / 60.0, 1e-5);
}

TEST(TimerManager, TimersDueInOneTickFireInOrderOfTheirDueTimes)
{
	FTimerManager Manager;
	TArray<FString> Order;
	FTimerHandle A;
	FTimerHandle B;
	FTimerHandle C;
	FTimerHandle D;
	Manager.SetTimer(A, FTimerDelegate::CreateLambda([&Order] { Order.Add(TEXT("A")); }), 0.3f, false);
	Manager.SetTimer(B, FTimerDelegate::CreateLambda([&Order] { Order.Add(TEXT("B")); }), 0.1f, false);
	Manager.SetTimer(C, FTimerDelegate::CreateLambda([&Order] { Order.Add(TEXT("C")); }), 0.2f, false);
	Manager.SetTimer(D, FTimerDelegate::CreateLambda([&Order] { Order.Add(TEXT("D")); }), 0.1f, false);
	// One tick passes every due time at once, so the order can come only from the queue: B and D
	// at 0.1, C at 0.2, A at 0.3.
	Manager.Tick(1.f);
	EXPECT_EQ(Order, (TArray<FString>{TEXT("B"), TEXT("D"), TEXT("C"), TEXT("A")})) << "equal due times fire in the order set";
}

TEST(TimerManager, ALoopPassedSeveralTimesInOneTickFiresForEachPeriod)
{
	FTimerManager Manager;
	int32 Calls = 0;
	FTimerHandle Handle;
	Manager.SetTimer(Handle, FTimerDelegate::CreateLambda([&Calls] { ++Calls; }), 0.25f, true);
	// 1.1 s covers the periods ending at 0.25, 0.5, 0.75 and 1.0. The next is due at 1.25, which
	// leaves 0.15.
	Manager.Tick(1.1f);
	EXPECT_EQ(Calls, 4);
	EXPECT_NEAR(Manager.GetTimerRemaining(Handle), 0.15f, 1e-5);
}

TEST(TimerManager, ClearAllTimersForObjectRemovesOnlyItsTimers)
{
	FTestWorld World;
	ATimerTarget* First = World.Spawn<ATimerTarget>();
	ATimerTarget* Second = World.Spawn<ATimerTarget>();
	FTimerManager& Timers = World->GetTimerManager();
	FTimerHandle A;
	FTimerHandle B;
	FTimerHandle C;
	Timers.SetTimer(A, First, &ATimerTarget::OnTimer, 1.f);
	Timers.SetTimer(B, First, &ATimerTarget::OnOtherTimer, 2.f);
	Timers.SetTimer(C, Second, &ATimerTarget::OnTimer, 1.f);
	// Clears by object, not by handle or function: two timers with different callbacks go, while
	// Second's stays although it uses the same function as one of them.
	Timers.ClearAllTimersForObject(First);
	EXPECT_FALSE(Timers.TimerExists(A));
	EXPECT_FALSE(Timers.TimerExists(B));
	EXPECT_TRUE(Timers.TimerExists(C));
}

TEST(LifeSpan, DestroysTheActorAfterItsSeconds)
{
	FTestWorld World;
	World.BeginPlay();
	AMortalActor* Mortal = World.Spawn<AMortalActor>();
	EXPECT_NEAR(Mortal->GetLifeSpan(), 0.5f, 1e-5) << "the initial life span starts at begin play";
	World.Step(29);
	EXPECT_FALSE(Mortal->IsActorBeingDestroyed());
	// 29 of the 30 frames that make up half a second have passed, so one is left.
	EXPECT_NEAR(Mortal->GetLifeSpan(), 1.f / 60.f, 1e-5);
	World.Step(1);
	EXPECT_TRUE(Mortal->IsActorBeingDestroyed());
	EXPECT_FALSE(World->GetActors().Contains(Mortal));

	AActor* Plain = World.Spawn<AActor>();
	EXPECT_FLOAT_EQ(Plain->GetLifeSpan(), 0.f) << "no life span: forever";
	Plain->SetLifeSpan(1.f);
	World.Step(30);
	// Halfway through the one-second span. The 60 frames that follow run well past the moment at
	// which the first setting would have ended the actor.
	Plain->SetLifeSpan(0.f);
	World.Step(60);
	EXPECT_FALSE(Plain->IsActorBeingDestroyed()) << "a life span of 0 cancels the one set before";
}

TEST(LifeSpan, DilatedTimeStretchesIt)
{
	FTestWorld World;
	World.BeginPlay();
	UGameplayStatics::SetGlobalTimeDilation(World.Get(), 0.25f);
	AMortalActor* Mortal = World.Spawn<AMortalActor>();
	// At quarter speed, half a second of world time takes 120 frames instead of 30.
	World.Step(119);
	EXPECT_FALSE(Mortal->IsActorBeingDestroyed());
	World.Step(1);
	EXPECT_TRUE(Mortal->IsActorBeingDestroyed());
}

// A looping timer whose period is a whole number of frames fires on exactly those frames: a timer due
// at exactly the current time fires in that frame.
TEST(TimerDueTime, ALoopAtAMultipleOfTheFrameStepFiresOnItsFrames)
{
	struct FCase
	{
		const char* Label;
		float Rate;
		int32 FramesPerFire;
	};
	for (const FCase& Case : {FCase{"every frame", 1.f / 60.f, 1}, FCase{"every other frame", 1.f / 30.f, 2}})
	{
		// A new world for each case, so that its frame number starts from 0 and the expected
		// frames are simply multiples.
		FTestWorld World;
		World.BeginPlay();
		TArray<uint64> FiredFrames;
		FTimerHandle Handle;
		World->GetTimerManager().SetTimer(
			Handle, FTimerDelegate::CreateLambda([&] { FiredFrames.Add(World->GetFrameNumber()); }), Case.Rate, true);
		World.Step(120);
		TArray<uint64> Expected;
		// For the second case this gives 2, 4 and so on to 120. Comparing the frames and not just
		// their number shows a call that slipped by one frame even if the total were right.
		for (uint64 Frame = Case.FramesPerFire; Frame <= 120; Frame += Case.FramesPerFire)
		{
			Expected.Add(Frame);
		}
		EXPECT_EQ(FiredFrames, Expected) << Case.Label;
	}
}

TEST_F(WorldTimerTest, TimerOfACollectedObjectNeverFiresAndIsRemoved)
{
	ATimerTarget* Other = World.Spawn<ATimerTarget>();
	FTimerHandle Looping;
	FTimerHandle OthersHandle;
	Timers().SetTimer(Handle, Target, &ATimerTarget::OnTimer, 0.5f);
	Timers().SetTimer(Looping, Target, &ATimerTarget::OnOtherTimer, 0.25f, true);
	Timers().SetTimer(OthersHandle, Other, &ATimerTarget::OnTimer, 0.5f);
	Target->MarkAsGarbage();
	CollectGarbage();
	// The object is gone after the collection, so the pointer must not be used again.
	Target = nullptr;
	World.Step(60);
	EXPECT_FALSE(Timers().TimerExists(Handle));
	EXPECT_FALSE(Timers().TimerExists(Looping));
	EXPECT_EQ(Other->Fired, TArray<FString>{TEXT("OnTimer")}) << "the live object's timer still fires";
	const TArray<FGameEventRecord> Noted = World.GetEvents().GetRecordsOfCategory(TEXT("Timer"));
	// The loop comes due at frame 15 and the one-shot at frame 30. A loop that stayed queued after
	// its first miss would add more records by frame 60.
	ASSERT_EQ(Noted.Num(), 2) << "each of its two timers, once\n" << TCHAR_TO_UTF8(*World.GetEvents().ToText());
	// With the object collected there is no name left to report, unlike for one that is merely
	// marked as garbage.
	EXPECT_EQ(Noted[0].Text, FString(TEXT("Due for an object that is gone: not called")));
	EXPECT_FALSE(World->GetActors().Contains(nullptr)) << "the collected actor left the world's list";
}

TEST_F(WorldTimerTest, ATimerMayReplaceItselfFromItsOwnCall)
{
	int32 LoopCalls = 0;
	int32 ReplacementCalls = 0;
	Timers().SetTimer(Handle,
		FTimerDelegate::CreateLambda([&] {
			++LoopCalls;
			// Writes to Handle while the loop it names is still in its own call, so the manager
			// must not put the loop back once the call returns. Set at frame 15, the replacement
			// is due at frame 45.
			Timers().SetTimer(Handle, FTimerDelegate::CreateLambda([&ReplacementCalls] { ++ReplacementCalls; }), 0.5f, false);
		}),
		0.25f, true);
	World.Step(15);
	EXPECT_EQ(LoopCalls, 1);
	World.Step(29);
	EXPECT_EQ(ReplacementCalls, 0);
	World.Step(1);
	EXPECT_EQ(ReplacementCalls, 1);
	World.Step(60);
	EXPECT_EQ(LoopCalls, 1) << "the loop was replaced in its own call";
	EXPECT_EQ(ReplacementCalls, 1);
	EXPECT_FALSE(Timers().TimerExists(Handle));
}

TEST(TimerManager, ClearAllTimersForObjectAmongManyTimers)
{
	FTestWorld World;
	World.BeginPlay();
	FTimerManager& Timers = World->GetTimerManager();
	TArray<ATimerTarget*> Targets;
	TArray<TArray<FTimerHandle>> Handles;
	constexpr int32 NumTargets = 40;
	constexpr int32 TimersEach = 25;
	for (int32 Index = 0; Index < NumTargets; ++Index)
	{
		Targets.Add(World.Spawn<ATimerTarget>());
		Handles.AddDefaulted();
	}
	// Interleaved, so that each object's timers are spread through the queue.
	for (int32 Timer = 0; Timer < TimersEach; ++Timer)
	{
		for (int32 Index = 0; Index < NumTargets; ++Index)
		{
			// Add returns the new element's index. The handle has to be stored in the array first,
			// since SetTimer writes into it, and the reference is used before another Add could
			// move the elements.
			FTimerHandle& Handle = Handles[Index][Handles[Index].Add(FTimerHandle())];
			Timers.SetTimer(Handle, Targets[Index], &ATimerTarget::OnTimer, 0.1f + 0.01f * static_cast<float>(Timer));
		}
	}
	// Clears the 20 even targets, 500 of the 1000 timers. With target 1 destroyed as well, 475
	// remain.
	for (int32 Index = 0; Index < NumTargets; Index += 2)
	{
		Timers.ClearAllTimersForObject(Targets[Index]);
	}
	// Destroying an actor clears its timers too.
	Targets[1]->Destroy();
	for (int32 Index = 0; Index < NumTargets; ++Index)
	{
		const bool bCleared = Index % 2 == 0 || Index == 1;
		for (const FTimerHandle& Handle : Handles[Index])
		{
			EXPECT_EQ(Timers.TimerExists(Handle), !bCleared) << "target " << Index;
		}
	}
	// The last timers are due at 0.34 s, so one second is enough for the remaining ones to fire.
	World.StepSeconds(1.0);
	for (int32 Index = 0; Index < NumTargets; ++Index)
	{
		const bool bCleared = Index % 2 == 0 || Index == 1;
		EXPECT_EQ(Targets[Index]->Fired.Num(), bCleared ? 0 : TimersEach) << "target " << Index;
	}
}
