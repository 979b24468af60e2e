#pragma once

#include "CoreMinimal.h"
#include "Headless/GameEventSink.h"
#include <memory>

class UObject;
class UWorld;

// What a player would see and hear in a world, for the headless game and the tests: each record is
// stamped with the world's time and frame and handed to the sink attached to the world. A world with no
// sink makes no records and keeps nothing.
class ENGINE_API FGameEventLog
{
public:
	// Replaces the world's sink (the old one is destroyed); the world owns it from now on.
	template <class TSink>
	static TSink& AttachSink(UWorld& World, std::unique_ptr<TSink> Sink)
	{
		TSink& Attached = *Sink;
		SetSink(World, std::move(Sink));
		return Attached;
	}
	// Gives the world's sink back to the caller; the world records nothing from then on.
	static std::unique_ptr<IGameEventSink> DetachSink(UWorld& World);
	static IGameEventSink* GetSink(const UWorld& World);

	// Whether a record of the category would be kept; callers that build a text ask first.
	static bool IsRecording(const UWorld* World, FName Category);
	static void Record(const UWorld* World, FName Category, const UObject* Source, const FString& Text, const FVector* Location = nullptr);

private:
	static void SetSink(UWorld& World, std::unique_ptr<IGameEventSink> Sink);
};
