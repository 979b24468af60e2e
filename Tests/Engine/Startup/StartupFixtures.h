#pragma once

#include "CoreMinimal.h"
#include "GameFramework/GameModeBase.h"
#include "StartupFixtures.generated.h"

// A game mode that finds its pawn class in content from its constructor, as games do: its class
// default object is made at engine start-up, before any test runs.
UCLASS()
class AStartupGameMode : public AGameModeBase
{
	GENERATED_BODY()

public:
	AStartupGameMode();

	static int32 Constructions;
};
