#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "GameFramework/Actor.h"
#include "ComponentRack.generated.h"

USTRUCT()
struct FComponentPair
{
	GENERATED_BODY()

	UPROPERTY()
	USceneComponent* First = nullptr;

	UPROPERTY()
	USceneComponent* Second = nullptr;

	bool operator==(const FComponentPair& Other) const = default;
};

// An actor whose constructor makes two components and refers to them from an array, a struct and an array
// of structs, as native classes that list their parts do.
UCLASS(Blueprintable)
class AComponentRack : public AActor
{
	GENERATED_BODY()

public:
	AComponentRack();

	UPROPERTY()
	USceneComponent* Left = nullptr;

	UPROPERTY()
	USceneComponent* Right = nullptr;

	UPROPERTY()
	TArray<USceneComponent*> Components;

	UPROPERTY()
	FComponentPair Pair;

	UPROPERTY()
	TArray<FComponentPair> Pairs;
};
