/*
 * Wraps a private 64-bit number that callers can compare, hash, print or clear, and that
 * FTimerManager, as a friend, can also set.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "TimerHandle.generated.h"

// Names one timer of a timer manager; the invalid handle names none.
USTRUCT(BlueprintType)
struct ENGINE_API FTimerHandle
{
	GENERATED_BODY()

	friend class FTimerManager;

	FTimerHandle() = default;

	bool IsValid() const { return Handle != 0; }
	// Clears this copy alone: it makes no call to the timer manager, and other copies keep their
	// number.
	void Invalidate() { Handle = 0; }

	bool operator==(const FTimerHandle& Other) const { return Handle == Other.Handle; }
	bool operator!=(const FTimerHandle& Other) const { return Handle != Other.Handle; }

	FString ToString() const;

	friend uint32 GetTypeHash(const FTimerHandle& InHandle) { return GetTypeHash(InHandle.Handle); }

private:
	UPROPERTY(Transient)
	uint64 Handle = 0;
};
