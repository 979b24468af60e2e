#pragma once

#include "CoreMinimal.h"
#include "Headless/GameEventRecord.h"
#include "Headless/GameEventSink.h"

// Keeps the last Capacity records in memory, oldest first; older ones are dropped (and counted).
class ENGINE_API FGameEventBuffer : public IGameEventSink
{
public:
	explicit FGameEventBuffer(int32 InCapacity);

	void Receive(const FGameEventRecord& Record) override;

	int32 GetCapacity() const { return Capacity; }
	// Keeps the newest records that fit; at least one.
	void SetCapacity(int32 InCapacity);

	int32 Num() const { return Ring.Num(); }
	// Records received and no longer kept because the buffer was full.
	int64 NumDropped() const { return Dropped; }
	void Empty();

	// The kept records, oldest first.
	TArray<FGameEventRecord> GetRecords() const;
	TArray<FGameEventRecord> GetRecordsOfCategory(FName Category) const;
	int32 CountOfCategory(FName Category) const;

	// One line per kept record, oldest first.
	TArray<FString> ToLines() const;
	FString ToText() const;

private:
	const FGameEventRecord& At(int32 Index) const { return Ring[(Head + Index) % Ring.Num()]; }

	TArray<FGameEventRecord> Ring;
	// The oldest record's slot once the ring is full; 0 until then.
	int32 Head = 0;
	int32 Capacity;
	int64 Dropped = 0;
};
