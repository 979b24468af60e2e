#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "JustTesting.generated.h"

// An actor for trying things out in a level: it ticks and does nothing of its own.
UCLASS()
class MOSSGRAVE_API AjustTesting : public AActor
{
	GENERATED_BODY()

public:
	AjustTesting();

protected:
	virtual void BeginPlay() override;

public:
	virtual void Tick(float DeltaTime) override;
};
