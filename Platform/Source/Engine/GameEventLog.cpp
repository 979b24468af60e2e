/*
 * Gives access to the event sink that each world owns, and builds the records sent to it. A world
 * without a sink records nothing.
 */
#include "Headless/GameEventLog.h"
#include "Engine/World.h"
#include "Headless/GameEventRecord.h"

// The world takes ownership, and a sink it held before is destroyed.
void FGameEventLog::SetSink(UWorld& World, std::unique_ptr<IGameEventSink> Sink)
{
	World.EventSink = std::move(Sink);
}

std::unique_ptr<IGameEventSink> FGameEventLog::DetachSink(UWorld& World)
{
	// The move leaves the world without a sink, so recording stops until another is set.
	return std::move(World.EventSink);
}

IGameEventSink* FGameEventLog::GetSink(const UWorld& World)
{
	return World.EventSink.get();
}

// Lets callers find out beforehand whether a record is wanted, and save the cost of building its
// text.
bool FGameEventLog::IsRecording(const UWorld* World, FName Category)
{
	return World && World->EventSink && World->EventSink->WantsCategory(Category);
}

void FGameEventLog::Record(const UWorld* World, FName Category, const UObject* Source, const FString& Text, const FVector* Location)
{
	if (!IsRecording(World, Category))
	{
		return;
	}
	FGameEventRecord Entry;
	Entry.TimeSeconds = World->GetTimeSeconds();
	Entry.Frame = World->GetFrameNumber();
	Entry.Category = Category;
	Entry.Source = Source ? Source->GetPathName() : FString();
	Entry.Text = Text;
	if (Location)
	{
		Entry.bHasLocation = true;
		Entry.Location = *Location;
	}
	// The entry lives only for this call, so a sink that keeps records needs its own copy.
	World->EventSink->Receive(Entry);
}
