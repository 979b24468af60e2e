#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "DelegateListener.generated.h"

// Listens on delegates of every kind and counts what reaches it.
UCLASS(Blueprintable)
class UDelegateListener : public UObject
{
	GENERATED_BODY()

public:
	void Ping(int32 Amount) { Received += Amount; }
	void PingConst(int32) const { ++ConstCalls; }

	int32 Received = 0;
	mutable int32 ConstCalls = 0;
};
