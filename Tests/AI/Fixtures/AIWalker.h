#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Character.h"
#include "AIWalker.generated.h"

// A character of the game's size (radius 42, half height 96) walking at up to 500, its eyes at its
// centre so that distances and angles of sight are those between locations. AI controllers possess
// it on its own when it is placed in the level (the engine's default).
UCLASS()
class AAIWalker : public ACharacter
{
	GENERATED_BODY()

public:
	AAIWalker(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
