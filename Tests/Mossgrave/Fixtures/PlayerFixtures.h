#pragma once

#include "CoreMinimal.h"
#include "Characters/TestCharacter.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Controller.h"
#include "PlayerFixtures.generated.h"

class UBoxComponent;

// The player character counting the calls of the engine's StopJumping, which the jump binding reaches as
// the virtual operation.
UCLASS()
class APlayerProbe : public ATestCharacter
{
	GENERATED_BODY()

public:
	void StopJumping() override;

	int32 StopJumpingCalls = 0;
};

// Ground to walk on: a box blocking everything, 5000 each way from its origin and 50 up and down.
UCLASS()
class AGroundSlab : public AActor
{
	GENERATED_BODY()

public:
	AGroundSlab();

	UPROPERTY()
	UBoxComponent* Box = nullptr;
};

// A controller that is no player's.
UCLASS()
class ABystanderController : public AController
{
	GENERATED_BODY()
};
