#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Controller.h"
#include "MoveTestController.generated.h"

// A controller with no behaviour of its own, to possess pawns and hold a control rotation.
UCLASS()
class AMoveTestController : public AController
{
	GENERATED_BODY()
};
