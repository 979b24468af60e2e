#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Info.generated.h"

// An actor that holds information about the game rather than being a thing in the level.
UCLASS(abstract, NotBlueprintable)
class ENGINE_API AInfo : public AActor
{
	GENERATED_BODY()

public:
	AInfo(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
