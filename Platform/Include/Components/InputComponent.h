#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "InputComponent.generated.h"

// Holds a player's input bindings for the actor it belongs to; input modules derive their own. The class
// made for a player is the project's input settings' (UInputSettings::GetDefaultInputComponentClass).
UCLASS(transient, config = Input)
class ENGINE_API UInputComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UInputComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
