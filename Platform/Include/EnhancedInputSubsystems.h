#pragma once

#include "CoreMinimal.h"
#include "Subsystems/LocalPlayerSubsystem.h"
#include "EnhancedInputSubsystemInterface.h"
#include "EnhancedInputSubsystems.generated.h"

// A local player's enhanced input: the mapping contexts of its player controller's player input.
UCLASS()
class ENHANCEDINPUT_API UEnhancedInputLocalPlayerSubsystem : public ULocalPlayerSubsystem, public IEnhancedInputSubsystemInterface
{
	GENERATED_BODY()

public:
	UEnhancedInputLocalPlayerSubsystem();

	// The player controller's player input when it is an enhanced one.
	UEnhancedPlayerInput* GetPlayerInput() const override;
};
