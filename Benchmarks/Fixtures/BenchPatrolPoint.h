#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "BenchPatrolPoint.generated.h"

class USceneComponent;

// A placed point that an enemy patrols to: a place and nothing else.
UCLASS()
class ABenchPatrolPoint : public AActor
{
	GENERATED_BODY()

public:
	ABenchPatrolPoint();

	UPROPERTY()
	USceneComponent* Point = nullptr;
};
