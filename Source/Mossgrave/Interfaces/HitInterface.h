/*
 * Declares the event a weapon raises on the actor it strikes.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "HitInterface.generated.h"

class AActor;

UINTERFACE(MinimalAPI)
class UHitInterface : public UInterface
{
	GENERATED_BODY()
};

// Anything a weapon can hit.
class MOSSGRAVE_API IHitInterface
{
	GENERATED_BODY()

public:
	// Call it through Execute_GetHit; the generated GetHit asserts when called directly.
	UFUNCTION(BlueprintNativeEvent)
	void GetHit(const FVector& ImpactPoint, AActor* Hitter);
};
