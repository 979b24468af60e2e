#pragma once

#include "CoreMinimal.h"
#include "Sound/SoundBase.h"
#include "SoundWave.generated.h"

// A sound asset of its own recording: the kind of sound content makes.
UCLASS(hidecategories = Object, editinlinenew, BlueprintType)
class ENGINE_API USoundWave : public USoundBase
{
	GENERATED_BODY()

public:
	USoundWave();
};
