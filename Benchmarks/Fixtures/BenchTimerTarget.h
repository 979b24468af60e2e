#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "BenchTimerTarget.generated.h"

// An actor that does not tick and counts the calls of its timer method.
UCLASS()
class ABenchTimerTarget : public AActor
{
	GENERATED_BODY()

public:
	void OnTimer();

	int32 Fired = 0;
};
