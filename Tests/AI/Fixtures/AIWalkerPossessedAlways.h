#pragma once

#include "CoreMinimal.h"
#include "AIWalker.h"
#include "AIWalkerPossessedAlways.generated.h"

// A walker that an AI controller possesses however it comes into the world.
UCLASS()
class AAIWalkerPossessedAlways : public AAIWalker
{
	GENERATED_BODY()

public:
	AAIWalkerPossessedAlways(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
