#include "CorePrinters.h"
#include "Engine/GameEventLog.h"
#include "GameFramework/WorldSettings.h"
#include "TickFixtures.h"
#include "WorldTestSupport.h"
#include <gtest/gtest.h>

TEST(GameEventLog, RecordsTakeTheOwningWorldsTimeAndFrame)
{
	FTestWorld World;
	World.BeginPlay();
	ATimerTarget* Source = World.Spawn<ATimerTarget>(ATimerTarget::StaticClass(), FVector(1.0, 2.0, 3.0));
	World.Step(30);
	FGameEventLog& Log = World->GetEventLog();
	const int32 Before = Log.Num();
	const FVector Where(4.0, 5.0, 6.0);
	Log.Record(FName(TEXT("Sound")), Source, TEXT("Swing"), &Where);
	Log.Record(FName(TEXT("Overlay")), nullptr, TEXT("Health 0.5"));
	ASSERT_EQ(Log.Num(), Before + 2);

	const FGameEventRecord& Sound = Log.GetRecords()[Before];
	EXPECT_NEAR(Sound.TimeSeconds, 0.5, 1e-5);
	EXPECT_EQ(Sound.Frame, 30u);
	EXPECT_EQ(Sound.Category, FName(TEXT("Sound")));
	EXPECT_EQ(Sound.Source, Source->GetPathName());
	EXPECT_EQ(Sound.Text, FString(TEXT("Swing")));
	EXPECT_TRUE(Sound.bHasLocation);
	EXPECT_EQ(Sound.Location, Where);
	EXPECT_FALSE(Log.GetRecords()[Before + 1].bHasLocation);
	EXPECT_EQ(Log.GetRecords()[Before + 1].Source, FString());

	EXPECT_EQ(Log.CountOfCategory(FName(TEXT("sound"))), 1) << "categories are names: case does not matter";
	EXPECT_EQ(Log.GetRecordsOfCategory(FName(TEXT("Overlay"))).Num(), 1);
	EXPECT_TRUE(Log.GetRecordsOfCategory(FName(TEXT("Montage"))).IsEmpty());
}

TEST(GameEventLog, PrintsOneLinePerRecord)
{
	FTestWorld World;
	World.Step(6);
	FGameEventLog& Log = World->GetEventLog();
	const FVector Where(4.0, 5.0, 6.0);
	Log.Record(FName(TEXT("Sound")), World->GetWorldSettings(), TEXT("Swing"), &Where);
	Log.Record(FName(TEXT("Overlay")), nullptr, TEXT("Health 0.5"));
	const TArray<FString> Lines = Log.ToLines();
	ASSERT_EQ(Lines.Num(), Log.Num());
	EXPECT_EQ(Lines.Last(1), FString::Printf(TEXT("[    0.1000 f6] Sound %s: Swing @ (X=4.000 Y=5.000 Z=6.000)"),
								 *World->GetWorldSettings()->GetPathName()));
	EXPECT_EQ(Lines.Last(), FString(TEXT("[    0.1000 f6] Overlay -: Health 0.5")));
	EXPECT_TRUE(Log.ToText().EndsWith(Lines.Last() + TEXT("\n")));
}

TEST(GameEventLog, SpawnAndDestroyAreRecordedWithTheActorsPlace)
{
	FTestWorld World;
	World.BeginPlay();
	ATimerTarget* Actor = World.Spawn<ATimerTarget>();
	World.Step(2);
	Actor->Destroy();
	const TArray<FGameEventRecord> Spawns = World->GetEventLog().GetRecordsOfCategory(FName(TEXT("Spawn")));
	const TArray<FGameEventRecord> Destroys = World->GetEventLog().GetRecordsOfCategory(FName(TEXT("Destroy")));
	ASSERT_EQ(Spawns.Num(), 2) << "the world settings and the actor";
	EXPECT_EQ(Spawns[1].Source, Actor->GetPathName());
	EXPECT_EQ(Spawns[1].Text, FString(TEXT("TimerTarget")));
	EXPECT_EQ(Spawns[1].Frame, 0u);
	ASSERT_EQ(Destroys.Num(), 1);
	EXPECT_EQ(Destroys[0].Source, Actor->GetPathName());
	EXPECT_EQ(Destroys[0].Frame, 2u);
	EXPECT_TRUE(Destroys[0].bHasLocation);
}
