#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "ImportAttributes.generated.h"

// A default subobject of AImportTarget, written through its member.
UCLASS()
class UImportAttributes : public UActorComponent
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere)
	float MaxHealth = 100.f;

	UPROPERTY(EditDefaultsOnly)
	int32 Armor = 0;

	UPROPERTY(VisibleAnywhere)
	float Health = 100.f;
};
