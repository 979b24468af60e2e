#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Character.h"
#include "BenchWalker.generated.h"

// A character with the game's capsule and movement values that moves without a controller, so that a
// benchmark can walk thousands of them by their movement input alone.
UCLASS()
class ABenchWalker : public ACharacter
{
	GENERATED_BODY()

public:
	ABenchWalker(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
