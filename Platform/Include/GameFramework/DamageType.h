#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "DamageType.generated.h"

// A kind of damage: a class whose default object describes how the damage behaves.
UCLASS(const, Blueprintable, BlueprintType)
class ENGINE_API UDamageType : public UObject
{
	GENERATED_BODY()

public:
	UDamageType(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
