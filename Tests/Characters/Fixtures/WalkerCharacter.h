#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Character.h"
#include "WalkerCharacter.generated.h"

// A character with the game's capsule and movement values: radius 42, half height 96, walking at up
// to 500 with braking 2000, jumping at 700, air control 0.35, turning toward its movement at 500
// degrees a second. It counts its landings.
UCLASS()
class AWalkerCharacter : public ACharacter
{
	GENERATED_BODY()

public:
	AWalkerCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void Landed(const FHitResult& Hit) override;

	int32 Landings = 0;
};
