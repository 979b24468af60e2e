#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class UObject;
class UWorld;

// One thing that happened in a world that a player would see or hear, or that tells what the game did.
struct ENGINE_API FGameEventRecord
{
	double TimeSeconds = 0.0;
	uint64 Frame = 0;
	FName Category;
	// The path name of the object the record is about; empty for none.
	FString Source;
	FString Text;
	bool bHasLocation = false;
	FVector Location;

	// "[time f frame] Category Source: Text @ (X=.. Y=.. Z=..)", with a fixed number of decimals.
	FString ToString() const;
};

// The world's append-only event log (a stand-in for what a player would observe). Time and frame of
// each record come from the world that owns the log.
class ENGINE_API FGameEventLog
{
public:
	explicit FGameEventLog(const UWorld* InOwningWorld = nullptr);

	void Record(FName Category, const UObject* Source, const FString& Text, const FVector* Location = nullptr);

	const TArray<FGameEventRecord>& GetRecords() const { return Records; }
	int32 Num() const { return Records.Num(); }
	TArray<FGameEventRecord> GetRecordsOfCategory(FName Category) const;
	int32 CountOfCategory(FName Category) const;

	// One line per record, in the order they were made.
	TArray<FString> ToLines() const;
	FString ToText() const;

private:
	const UWorld* OwningWorld;
	TArray<FGameEventRecord> Records;
};
