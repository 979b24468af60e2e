#pragma once

#include "CoreMinimal.h"
#include "AIWalker.h"
#include "AIWalkerNeverPossessed.generated.h"

// A walker that no AI controller possesses on its own.
UCLASS()
class AAIWalkerNeverPossessed : public AAIWalker
{
	GENERATED_BODY()

public:
	AAIWalkerNeverPossessed(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
