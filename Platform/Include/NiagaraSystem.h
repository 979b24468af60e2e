#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "NiagaraSystem.generated.h"

// A Niagara effect asset. The stand-in simulates no particles: an asset is what a component plays, by name.
UCLASS(BlueprintType)
class NIAGARA_API UNiagaraSystem : public UObject
{
	GENERATED_BODY()

public:
	UNiagaraSystem();
};
