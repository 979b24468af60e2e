#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Templates/SubclassOf.h"
#include "InputComponent.generated.h"

// Holds a player's input bindings for the actor it belongs to; input modules derive their own.
UCLASS(transient, config = Input)
class ENGINE_API UInputComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UInputComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Stand-in for the engine's input settings: the class that player input components are made of.
	// UInputComponent until an input module sets its own.
	static UClass* GetDefaultInputComponentClass();
	static void SetDefaultInputComponentClass(TSubclassOf<UInputComponent> InClass);
};
