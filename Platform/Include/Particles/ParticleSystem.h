#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "ParticleSystem.generated.h"

// A particle effect template. The stand-in simulates no particles, so content gives how long the effect
// lasts.
UCLASS(hidecategories = Object, BlueprintType)
class ENGINE_API UParticleSystem : public UObject
{
	GENERATED_BODY()

public:
	UParticleSystem();

	// Seconds from activation until the effect completes; 0 for an effect that runs until deactivated.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = ParticleSystem)
	float Duration = 0.f;
};
