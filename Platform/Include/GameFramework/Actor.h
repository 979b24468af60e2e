#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/UObjectGlobals.h"
#include "Templates/Casts.h"
#include "Templates/SubclassOf.h"
#include "Actor.generated.h"

// Something placed or spawned in a level.
UCLASS(BlueprintType, Blueprintable, config = Engine)
class ENGINE_API AActor : public UObject
{
	GENERATED_BODY()

public:
	AActor();
};
