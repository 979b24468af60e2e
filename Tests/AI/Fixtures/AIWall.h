#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "AIWall.generated.h"

class UBoxComponent;

// Level geometry: a box blocking every channel, Visibility included, sized by SetBoxExtent on Box.
UCLASS()
class AAIWall : public AActor
{
	GENERATED_BODY()

public:
	AAIWall();

	UPROPERTY()
	UBoxComponent* Box = nullptr;
};
