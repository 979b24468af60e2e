#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "BlockActor.generated.h"

class UBoxComponent;

// Static level geometry: a box that blocks everything, sized by SetBoxExtent on Box.
UCLASS()
class ABlockActor : public AActor
{
	GENERATED_BODY()

public:
	ABlockActor();

	UPROPERTY()
	UBoxComponent* Box = nullptr;
};
