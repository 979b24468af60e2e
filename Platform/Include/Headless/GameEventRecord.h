#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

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
