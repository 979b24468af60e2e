/*
 * Tests the log of game events, from the static recording calls through a world's sink to the
 * buffer, filter or file that receives them. A record takes its time and frame from the world, and
 * spawning, destroying and collision switches create records by themselves. Tests step the world
 * to known frames, then compare records or printed lines. Sinks are handed over by unique pointer,
 * so tests that read a sink later keep a reference to it. The buffer's limits are also tested
 * directly, with no world.
 */
#include "Components/BoxComponent.h"
#include "CorePrinters.h"
#include "GameFramework/WorldSettings.h"
#include "Headless/GameEventBuffer.h"
#include "Headless/GameEventCategoryFilter.h"
#include "Headless/GameEventFileSink.h"
#include "Headless/GameEventLog.h"
#include "TickFixtures.h"
#include "WorldTestSupport.h"
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace
{
	const FName NAME_Sound(TEXT("Sound"));
	const FName NAME_Overlay(TEXT("Overlay"));
	const FName NAME_Spawn(TEXT("Spawn"));
	const FName NAME_Destroy(TEXT("Destroy"));

	// Counts what reaches it, keeping nothing.
	struct FCountingSink : IGameEventSink
	{
		void Receive(const FGameEventRecord&) override { ++Received; }
		int32 Received = 0;
	};

	std::string TempFilename(const char* Stem)
	{
		// The process id keeps test processes that run side by side from writing to the same file.
		return ::testing::TempDir() + Stem + "." + std::to_string(::getpid()) + ".log";
	}
}

TEST(GameEventLog, RecordsTakeTheWorldsTimeAndFrame)
{
	FTestWorld World;
	World.BeginPlay();
	ATimerTarget* Source = World.Spawn<ATimerTarget>(ATimerTarget::StaticClass(), FVector(1.0, 2.0, 3.0));
	// Thirty steps give 0.5 seconds, so one step is 1/60 of a second.
	World.Step(30);
	const FGameEventBuffer& Log = World.GetEvents();
	// The spawn above has already been recorded, so the records made below are found relative to
	// this count.
	const int32 Before = Log.Num();
	const FVector Where(4.0, 5.0, 6.0);
	FGameEventLog::Record(World.Get(), NAME_Sound, Source, TEXT("Swing"), &Where);
	FGameEventLog::Record(World.Get(), NAME_Overlay, nullptr, TEXT("Health 0.5"));
	ASSERT_EQ(Log.Num(), Before + 2);

	const TArray<FGameEventRecord> Records = Log.GetRecords();
	const FGameEventRecord& Sound = Records[Before];
	EXPECT_NEAR(Sound.TimeSeconds, 0.5, 1e-5);
	EXPECT_EQ(Sound.Frame, 30u);
	EXPECT_EQ(Sound.Category, NAME_Sound);
	EXPECT_EQ(Sound.Source, Source->GetPathName());
	EXPECT_EQ(Sound.Text, FString(TEXT("Swing")));
	EXPECT_TRUE(Sound.bHasLocation);
	EXPECT_EQ(Sound.Location, Where);
	EXPECT_FALSE(Records[Before + 1].bHasLocation);
	EXPECT_EQ(Records[Before + 1].Source, FString());

	EXPECT_EQ(Log.CountOfCategory(FName(TEXT("sound"))), 1) << "categories are names: case does not matter";
	EXPECT_EQ(Log.GetRecordsOfCategory(NAME_Overlay).Num(), 1);
	EXPECT_TRUE(Log.GetRecordsOfCategory(FName(TEXT("Montage"))).IsEmpty());
}

TEST(GameEventLog, PrintsOneLinePerRecord)
{
	FTestWorld World;
	World.Step(6);
	const FVector Where(4.0, 5.0, 6.0);
	FGameEventLog::Record(World.Get(), NAME_Sound, World->GetWorldSettings(), TEXT("Swing"), &Where);
	FGameEventLog::Record(World.Get(), NAME_Overlay, nullptr, TEXT("Health 0.5"));
	const TArray<FString> Lines = World.GetEvents().ToLines();
	ASSERT_EQ(Lines.Num(), World.GetEvents().Num());
	// Last(1) is the second line from the end. The time is padded to ten characters, and six steps
	// of 1/60 second print as 0.1000.
	EXPECT_EQ(Lines.Last(1), FString::Printf(TEXT("[    0.1000 f6] Sound %s: Swing @ (X=4.000 Y=5.000 Z=6.000)"),
								 *World->GetWorldSettings()->GetPathName()));
	// A record with no source prints a dash in its place, and one with no location has no "@"
	// part.
	EXPECT_EQ(Lines.Last(), FString(TEXT("[    0.1000 f6] Overlay -: Health 0.5")));
	EXPECT_TRUE(World.GetEvents().ToText().EndsWith(Lines.Last() + TEXT("\n")));
}

TEST(GameEventLog, SpawnAndDestroyAreRecordedWithTheActorsPlace)
{
	FTestWorld World;
	World.BeginPlay();
	ATimerTarget* Actor = World.Spawn<ATimerTarget>();
	World.Step(2);
	Actor->Destroy();
	const TArray<FGameEventRecord> Spawns = World.GetEvents().GetRecordsOfCategory(NAME_Spawn);
	const TArray<FGameEventRecord> Destroys = World.GetEvents().GetRecordsOfCategory(NAME_Destroy);
	ASSERT_EQ(Spawns.Num(), 1) << "the world settings came with the world, before its sink";
	EXPECT_EQ(Spawns[0].Source, Actor->GetPathName());
	EXPECT_EQ(Spawns[0].Text, FString(TEXT("TimerTarget")));
	// The actor was spawned before the first step, so its record has frame 0, while the
	// destruction after two steps has frame 2.
	EXPECT_EQ(Spawns[0].Frame, 0u);
	ASSERT_EQ(Destroys.Num(), 1);
	EXPECT_EQ(Destroys[0].Source, Actor->GetPathName());
	EXPECT_EQ(Destroys[0].Frame, 2u);
	EXPECT_TRUE(Destroys[0].bHasLocation);
}

TEST(GameEventLog, CollisionSwitchesOfARegisteredComponentAreRecordedOnChange)
{
	FTestWorld World;
	World.BeginPlay();
	ATimerTarget* Actor = World.Spawn<ATimerTarget>(ATimerTarget::StaticClass(), FVector(10.0, 0.0, 0.0));
	UBoxComponent* Box = NewObject<UBoxComponent>(Actor, UBoxComponent::StaticClass(), FName(TEXT("Weapon Box")));
	// This switch comes before registration and must leave no record. Afterwards, the change to
	// QueryOnly is recorded at frame 0, its repeat at frame 1 is not, and the change back to
	// NoCollision is recorded at frame 1.
	Box->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	Box->RegisterComponent();
	Box->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	World.Step(1);
	Box->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	Box->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	const TArray<FGameEventRecord> Switches = World.GetEvents().GetRecordsOfCategory(TEXT("Collision"));
	ASSERT_EQ(Switches.Num(), 2) << "not before registration, nor a switch to the same\n" << TCHAR_TO_UTF8(*World.GetEvents().ToText());
	EXPECT_EQ(Switches[0].Text, FString(TEXT("Weapon Box QueryOnly")));
	EXPECT_EQ(Switches[0].Source, Actor->GetPathName()) << "the owning actor";
	EXPECT_EQ(Switches[0].Frame, 0u);
	EXPECT_TRUE(Switches[0].bHasLocation);
	EXPECT_EQ(Switches[1].Text, FString(TEXT("Weapon Box NoCollision")));
	EXPECT_EQ(Switches[1].Frame, 1u);
}

TEST(GameEventLog, AWorldWithoutASinkRecordsNothing)
{
	FTestWorld World;
	World.BeginPlay();
	// Detaching hands ownership to the caller. Holding the pointer keeps the buffer alive, as its
	// record count is read again below.
	std::unique_ptr<IGameEventSink> Detached = FGameEventLog::DetachSink(*World.Get());
	ASSERT_NE(Detached, nullptr);
	EXPECT_EQ(FGameEventLog::GetSink(*World.Get()), nullptr);
	EXPECT_FALSE(FGameEventLog::IsRecording(World.Get(), NAME_Spawn));
	World.Spawn<ATimerTarget>()->Destroy();
	FGameEventLog::Record(World.Get(), NAME_Sound, nullptr, TEXT("Unheard"));
	EXPECT_EQ(World.GetEvents().Num(), 0) << "the detached buffer hears nothing more";

	// The sink moves into the log, and the returned reference has the concrete type, so the
	// counter can be read without a cast.
	FCountingSink& Counter = FGameEventLog::AttachSink(*World.Get(), std::make_unique<FCountingSink>());
	World.Spawn<ATimerTarget>();
	EXPECT_EQ(Counter.Received, 1) << "only what happened after the sink came";
	EXPECT_FALSE(FGameEventLog::IsRecording(nullptr, NAME_Spawn));
	// A null world is accepted and nothing is recorded. The check is simply that the call returns.
	FGameEventLog::Record(nullptr, NAME_Sound, nullptr, TEXT("No world"));
}

TEST(GameEventBuffer, KeepsOnlyTheLastRecordsOfALongPlay)
{
	FTestWorld World;
	World.BeginPlay();
	constexpr int32 Capacity = 64;
	FGameEventBuffer& Buffer = FGameEventLog::AttachSink(*World.Get(), std::make_unique<FGameEventBuffer>(Capacity));
	ATimerTarget* Last = nullptr;
	// Each pass makes a spawn and a destroy record, 100,000 in all. With room for 64, 99,936 are
	// dropped, and as the two kinds alternate, 32 of those kept are spawns.
	for (int32 Index = 0; Index < 50'000; ++Index)
	{
		Last = World.Spawn<ATimerTarget>();
		Last->Destroy();
	}
	ASSERT_EQ(Buffer.Num(), Capacity);
	EXPECT_EQ(Buffer.NumDropped(), 100'000 - Capacity);
	const TArray<FGameEventRecord> Records = Buffer.GetRecords();
	EXPECT_EQ(Records.Last().Category, NAME_Destroy);
	EXPECT_EQ(Records.Last().Source, Last->GetPathName()) << "the newest record is last";
	EXPECT_EQ(Records.Last(1).Category, NAME_Spawn);
	EXPECT_EQ(Buffer.CountOfCategory(NAME_Spawn), Capacity / 2);
}

TEST(GameEventBuffer, ACapacityChangeKeepsTheNewestRecordsInOrder)
{
	// Five records in three slots push out "0" and "1", so two are dropped and "2", "3" and "4"
	// remain.
	FGameEventBuffer Buffer(3);
	for (int32 Index = 0; Index < 5; ++Index)
	{
		FGameEventRecord Record;
		Record.Text = FString::FromInt(Index);
		Buffer.Receive(Record);
	}
	// Collects the texts in the order GetRecords gives them, so order and content are compared
	// together.
	auto Texts = [&Buffer] {
		TArray<FString> Out;
		for (const FGameEventRecord& Record : Buffer.GetRecords())
		{
			Out.Add(Record.Text);
		}
		return Out;
	};
	EXPECT_EQ(Texts(), (TArray<FString>{TEXT("2"), TEXT("3"), TEXT("4")})) << "wrapped around, still oldest first";
	Buffer.SetCapacity(2);
	EXPECT_EQ(Texts(), (TArray<FString>{TEXT("3"), TEXT("4")}));
	// The two overwritten records plus "2", which was discarded by the shrink.
	EXPECT_EQ(Buffer.NumDropped(), 3);
	// Growing makes room but brings nothing back: "3" and "4" stay and "5" is added behind them.
	Buffer.SetCapacity(4);
	FGameEventRecord Next;
	Next.Text = TEXT("5");
	Buffer.Receive(Next);
	EXPECT_EQ(Texts(), (TArray<FString>{TEXT("3"), TEXT("4"), TEXT("5")}));
	// A capacity of 0 is raised to 1, so only "5" is left.
	Buffer.SetCapacity(0);
	EXPECT_EQ(Buffer.GetCapacity(), 1) << "a buffer keeps at least the newest record";
	EXPECT_EQ(Texts(), (TArray<FString>{TEXT("5")}));
}

TEST(GameEventCategoryFilter, PassesOnlyItsCategoriesAndMakesNoOtherRecord)
{
	FTestWorld World;
	World.BeginPlay();
	auto Buffer = std::make_unique<FGameEventBuffer>(16);
	// The reference is taken before the pointer is moved into the filter. It stays valid only
	// while the filter that owns the buffer exists.
	FGameEventBuffer& Kept = *Buffer;
	FGameEventLog::AttachSink(*World.Get(), std::make_unique<FGameEventCategoryFilter>(TArray<FName>{NAME_Sound}, std::move(Buffer)));
	EXPECT_TRUE(FGameEventLog::IsRecording(World.Get(), FName(TEXT("SOUND"))));
	EXPECT_FALSE(FGameEventLog::IsRecording(World.Get(), NAME_Spawn)) << "a spawn builds no record nobody keeps";
	// This spawn and the overlay record below must both be stopped by the filter, which leaves
	// only "Swing".
	World.Spawn<ATimerTarget>();
	FGameEventLog::Record(World.Get(), NAME_Sound, nullptr, TEXT("Swing"));
	FGameEventLog::Record(World.Get(), NAME_Overlay, nullptr, TEXT("Health 1.0"));
	ASSERT_EQ(Kept.Num(), 1);
	EXPECT_EQ(Kept.GetRecords()[0].Text, FString(TEXT("Swing")));
}

TEST(GameEventFileSink, WritesOneLinePerRecordAsItComes)
{
	const std::string Filename = TempFilename("EventLog");
	{
		// The inner scope ends the world, into which the sink was moved, before the file is read
		// back.
		FTestWorld World;
		World.BeginPlay();
		FString Error;
		std::unique_ptr<FGameEventFileSink> File = FGameEventFileSink::Open(UTF8_TO_TCHAR(Filename.c_str()), Error);
		// On failure Open returns null and puts the reason in Error, which is printed here.
		ASSERT_NE(File, nullptr) << TCHAR_TO_UTF8(*Error);
		FGameEventLog::AttachSink(*World.Get(), std::move(File));
		World.Step(6);
		FGameEventLog::Record(World.Get(), NAME_Overlay, nullptr, TEXT("Health 0.5"));
		World.Spawn<ATimerTarget>();
	}
	std::ifstream Stream(Filename);
	std::string First;
	std::string Second;
	std::string Rest;
	std::getline(Stream, First);
	std::getline(Stream, Second);
	EXPECT_EQ(First, "[    0.1000 f6] Overlay -: Health 0.5");
	// Only the start and end of this line are compared, because the object path between them
	// depends on generated names.
	EXPECT_TRUE(Second.starts_with("[    0.1000 f6] Spawn /Temp/")) << Second;
	EXPECT_TRUE(Second.ends_with(": TimerTarget @ (X=0.000 Y=0.000 Z=0.000)")) << Second;
	// A third read has to fail, which proves that the file holds exactly two lines.
	EXPECT_FALSE(std::getline(Stream, Rest));
	std::remove(Filename.c_str());
}

TEST(GameEventFileSink, AnUnwritablePathIsAnErrorNamingIt)
{
	FString Error;
	EXPECT_EQ(FGameEventFileSink::Open(TEXT("/nonexistent-dir/events.log"), Error), nullptr);
	EXPECT_TRUE(Error.Contains(TEXT("'/nonexistent-dir/events.log'"))) << TCHAR_TO_UTF8(*Error);
}
