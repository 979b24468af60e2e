/*
 * Gives a test its own game world and moves its time by hand. The driver and the event buffer both
 * work on that one world, so it is created before them, and a separate log capture hooks into GLog
 * to count what was logged.
 */
#include "WorldTestSupport.h"
#include "GameFramework/GameModeBase.h"
#include "Headless/GameEventLog.h"
#include <cmath>
#include <gtest/gtest.h>

FTestWorld::FTestWorld(float FixedDeltaSeconds)
	: World(UWorld::CreateWorld(EWorldType::Game, false))
	, Driver(World, FixedDeltaSeconds)
	, Events(FGameEventLog::AttachSink(*World, std::make_unique<FGameEventBuffer>(EventCapacity)))
{
}

FTestWorld::~FTestWorld()
{
	World->DestroyWorld(false);
}

void FTestWorld::StartPlay(TSubclassOf<AGameModeBase> GameModeClass, const TFunction<void(UWorld&)>& SpawnPlacedActors)
{
	FString Error;
	const bool bStarted = Driver.StartPlay(GameModeClass, SpawnPlacedActors, Error);
	if (!bStarted)
	{
		ADD_FAILURE() << "play did not start: " << TCHAR_TO_UTF8(*Error);
	}
}

void FTestWorld::BeginPlay()
{
	World->BeginPlay();
}

void FTestWorld::Step(int32 Frames)
{
	Driver.StepFixed(Frames);
}

int32 FTestWorld::FramesFor(double Seconds) const
{
	// Rounds because the float 1/60 is slightly above a sixtieth: 1.0 second divides to just under
	// 60, and truncating would give 59 frames.
	return static_cast<int32>(std::lround(Seconds / static_cast<double>(Driver.GetFixedDeltaSeconds())));
}

void FTestWorld::StepSeconds(double Seconds)
{
	Step(FramesFor(Seconds));
}

FLogCapture::FLogCapture()
{
	GLog->AddOutputDevice(this);
}

FLogCapture::~FLogCapture()
{
	GLog->RemoveOutputDevice(this);
}

void FLogCapture::Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category)
{
	Lines.Add(FLine{FString(V), Verbosity, Category});
}

int32 FLogCapture::CountAtOrAbove(ELogVerbosity::Type Verbosity) const
{
	int32 Count = 0;
	for (const FLine& Line : Lines)
	{
		// More severe levels have lower values, so asking for Warning counts errors too.
		Count += Line.Verbosity <= Verbosity ? 1 : 0;
	}
	return Count;
}
