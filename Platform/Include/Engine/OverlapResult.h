#pragma once

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtr.h"

class AActor;
class UPrimitiveComponent;

// A component an overlap query found.
struct ENGINE_API FOverlapResult
{
	TWeakObjectPtr<UPrimitiveComponent> Component;
	int32 ItemIndex = INDEX_NONE;
	// The component blocks the query's channel, rather than only overlapping it.
	bool bBlockingHit = false;

	UPrimitiveComponent* GetComponent() const;
	AActor* GetActor() const;
};
