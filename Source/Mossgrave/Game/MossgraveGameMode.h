/*
 * Declares the game mode whose constructor chooses the default pawn class.
 */
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/GameModeBase.h"
#include "MossgraveGameMode.generated.h"

UCLASS(minimalapi)
class AMossgraveGameMode : public AGameModeBase
{
	GENERATED_BODY()

public:
	AMossgraveGameMode();
};
