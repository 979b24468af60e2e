#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "BenchBlock.generated.h"

class UBoxComponent;

// Static level geometry: a box that blocks everything, sized by SetBoxExtent on Box.
UCLASS()
class ABenchBlock : public AActor
{
	GENERATED_BODY()

public:
	ABenchBlock();

	UPROPERTY()
	UBoxComponent* Box = nullptr;
};
