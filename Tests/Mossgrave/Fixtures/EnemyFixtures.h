#pragma once

#include "CoreMinimal.h"
#include "Enemy/Enemy.h"
#include "GameFramework/Actor.h"
#include "EnemyFixtures.generated.h"

class UBoxComponent;
class USceneComponent;

// An enemy whose bomb event notes what bHasBomb read each time content's response ran.
UCLASS()
class AEnemyProbe : public AEnemy
{
	GENERATED_BODY()

public:
	void CreateBomb_Implementation() override;

	TArray<bool> HasBombAtEachBomb;
};

// Level geometry: a box blocking every channel, sized by SetBoxExtent on Box.
UCLASS()
class AArenaBlock : public AActor
{
	GENERATED_BODY()

public:
	AArenaBlock();

	UPROPERTY()
	UBoxComponent* Box = nullptr;
};

// A patrol point as a level places one: nothing but a place.
UCLASS()
class APatrolPoint : public AActor
{
	GENERATED_BODY()

public:
	APatrolPoint();

	UPROPERTY()
	USceneComponent* Spot = nullptr;
};
