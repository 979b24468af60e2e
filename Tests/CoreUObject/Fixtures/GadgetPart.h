#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "GadgetPart.generated.h"

// A default subobject of AGadget.
UCLASS()
class UGadgetPart : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere)
	float Weight = 1.f;

	UPROPERTY()
	UGadgetPart* Sibling = nullptr;
};
