#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Templates/SubclassOf.h"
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

	// Declared the way headers that only forward-declare their types do.
	UPROPERTY(EditAnywhere)
	TArray<TSubclassOf<class AActor>> SpawnClasses;

	UPROPERTY()
	const class UGadgetPart* Template = nullptr;
};
