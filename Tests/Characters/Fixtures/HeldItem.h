#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "HeldItem.generated.h"

class UStaticMeshComponent;

// Something a character holds at a socket: a static mesh as its root.
UCLASS()
class AHeldItem : public AActor
{
	GENERATED_BODY()

public:
	AHeldItem();

	UPROPERTY(VisibleAnywhere)
	UStaticMeshComponent* ItemMesh = nullptr;
};
