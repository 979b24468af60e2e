#pragma once

#include "CoreMinimal.h"
#include "AIController.h"
#include "AITestController.generated.h"

// An AI controller of the test's own, for pawns that name their controller class.
UCLASS()
class AAITestController : public AAIController
{
	GENERATED_BODY()
};
