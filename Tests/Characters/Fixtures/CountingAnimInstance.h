/*
 * Adds up initializations, begin plays and update seconds in plain public fields, so a test can
 * read how often and for how long the hooks ran.
 */
#pragma once

#include "CoreMinimal.h"
#include "Animation/AnimInstance.h"
#include "CountingAnimInstance.generated.h"

// Counts the native hooks the mesh component calls.
UCLASS()
class UCountingAnimInstance : public UAnimInstance
{
	GENERATED_BODY()

public:
	void NativeInitializeAnimation() override { ++Initializations; }
	void NativeUpdateAnimation(float DeltaSeconds) override { UpdatedSeconds += DeltaSeconds; }
	void NativeBeginPlay() override { ++BeginPlays; }

	int32 Initializations = 0;
	int32 BeginPlays = 0;
	double UpdatedSeconds = 0.0;
};
