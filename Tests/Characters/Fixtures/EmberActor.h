#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "EmberActor.generated.h"

class UNiagaraComponent;

// An actor with a Niagara effect made in its constructor, as a pickup's embers are: a scene root and the
// effect 50 units above it.
UCLASS()
class AEmberActor : public AActor
{
	GENERATED_BODY()

public:
	AEmberActor();

	UPROPERTY(VisibleAnywhere)
	UNiagaraComponent* Embers = nullptr;
};
