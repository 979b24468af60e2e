#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

struct FGameEventRecord;

// Where a world's event records go: a file for the runner, a bounded buffer for tests.
class ENGINE_API IGameEventSink
{
public:
	virtual ~IGameEventSink() = default;

	virtual void Receive(const FGameEventRecord& Record) = 0;
	// Asked before a record is made, so that a record nobody keeps costs no strings.
	virtual bool WantsCategory(FName /*Category*/) const { return true; }
};
