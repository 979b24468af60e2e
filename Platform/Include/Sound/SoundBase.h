#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "SoundBase.generated.h"

// Something that can be played as a sound. The stand-in has no audio data, so content gives the duration.
UCLASS(config = Engine, hidecategories = Object, abstract, editinlinenew, BlueprintType)
class ENGINE_API USoundBase : public UObject
{
	GENERATED_BODY()

public:
	USoundBase();

	// Seconds; 0 for a sound of unknown length.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Developer)
	float Duration = 0.f;

	virtual float GetDuration() const { return Duration; }
};
