#pragma once

#include "CoreMinimal.h"
#include "GameFramework/MovementComponent.h"
#include "NavMovementComponent.generated.h"

// Movement that path following can steer: it takes the input toward the next point of a path.
UCLASS(abstract)
class ENGINE_API UNavMovementComponent : public UMovementComponent
{
	GENERATED_BODY()

public:
	UNavMovementComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The bottom of the updated component (its collision shape's lowest point below its location), where paths run.
	FVector GetActorFeetLocation() const;
	// Input toward the current path point, a direction of at most unit size; nothing here.
	virtual void RequestPathMove(const FVector& MoveInput);
};
