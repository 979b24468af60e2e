#pragma once

#include "CoreMinimal.h"
#include "Engine/World.h"
#include "Headless/GameEventBuffer.h"
#include "Headless/WorldDriver.h"
#include "Templates/SubclassOf.h"
#include <ostream>

class AGameModeBase;

// A game world for one test: created on construction, torn down (play ended, everything collected) on
// destruction. Time advances only in fixed steps, of 1/60 s unless given. Its event records go to a
// buffer that keeps the last EventCapacity of them.
class FTestWorld
{
public:
	static constexpr int32 EventCapacity = 4096;

	explicit FTestWorld(float FixedDeltaSeconds = FWorldDriver::DefaultFixedDeltaSeconds);
	~FTestWorld();

	FTestWorld(const FTestWorld&) = delete;
	FTestWorld& operator=(const FTestWorld&) = delete;

	UWorld* Get() const { return World; }
	UWorld* operator->() const { return World; }
	FWorldDriver& GetDriver() { return Driver; }
	const FGameEventBuffer& GetEvents() const { return Events; }

	// Play start as a level's: the game mode, then what SpawnPlacedActors spawns, then the local player
	// (controller, HUD, pawn), then BeginPlay for all. Fails the running test if play cannot start.
	void StartPlay(TSubclassOf<AGameModeBase> GameModeClass, const TFunction<void(UWorld&)>& SpawnPlacedActors = nullptr);
	// Begins play without a game mode or players.
	void BeginPlay();

	void Step(int32 Frames = 1);
	// The whole number of fixed steps that make up the seconds (rounded to the nearest).
	void StepSeconds(double Seconds);
	int32 FramesFor(double Seconds) const;

	template <class T>
	T* Spawn(UClass* Class = T::StaticClass(), const FVector& Location = FVector::ZeroVector, const FRotator& Rotation = FRotator::ZeroRotator)
	{
		return World->SpawnActor<T>(Class, Location, Rotation);
	}

private:
	UWorld* World;
	FWorldDriver Driver;
	FGameEventBuffer& Events;
};

// Collects what is logged while it exists (added to GLog).
class FLogCapture : public FOutputDevice
{
public:
	struct FLine
	{
		FString Text;
		ELogVerbosity::Type Verbosity;
		FName Category;
	};

	FLogCapture();
	~FLogCapture() override;

	void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override;

	const TArray<FLine>& GetLines() const { return Lines; }
	int32 CountAtOrAbove(ELogVerbosity::Type Verbosity) const;

private:
	TArray<FLine> Lines;
};

// For messages streamed into test assertions.
inline std::ostream& operator<<(std::ostream& Stream, const FVector& Vector)
{
	return Stream << TCHAR_TO_UTF8(*Vector.ToString());
}

inline std::ostream& operator<<(std::ostream& Stream, const FRotator& Rotator)
{
	return Stream << TCHAR_TO_UTF8(*Rotator.ToString());
}
