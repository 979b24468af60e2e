#pragma once

#include "CoreMinimal.h"
#include "AIWalker.h"
#include "AIWalkerPossessedWhenSpawned.generated.h"

// A walker that an AI controller possesses when it is spawned after the level has loaded.
UCLASS()
class AAIWalkerPossessedWhenSpawned : public AAIWalker
{
	GENERATED_BODY()

public:
	AAIWalkerPossessedWhenSpawned(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
