#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Templates/SubclassOf.h"
#include "InputSettings.generated.h"

class UInputComponent;
class UPlayerInput;

// The project's input settings: which classes a player's input and its input components are. They are
// the project's Config/DefaultInput.ini ([/Script/Engine.InputSettings] DefaultPlayerInputClass and
// DefaultInputComponentClass), read each time they are asked for: when a player arrives and when a pawn is
// possessed.
UCLASS(config = Input, defaultconfig)
class ENGINE_API UInputSettings : public UObject
{
	GENERATED_BODY()

public:
	UInputSettings();

	// UPlayerInput and UInputComponent where the project names none. Null, with the file's errors logged,
	// when the file is bad: nothing is made of a bad setting.
	static TSubclassOf<UPlayerInput> GetDefaultPlayerInputClass();
	static TSubclassOf<UInputComponent> GetDefaultInputComponentClass();
};
