/*
 * Reaches the player input through the local player's controller. The result is null without a
 * local player or controller, or when PlayerInput is of another class.
 */
#include "EnhancedInputSubsystems.h"
#include "Engine/LocalPlayer.h"
#include "EnhancedPlayerInput.h"
#include "GameFramework/PlayerController.h"

UEnhancedInputLocalPlayerSubsystem::UEnhancedInputLocalPlayerSubsystem() = default;

UEnhancedPlayerInput* UEnhancedInputLocalPlayerSubsystem::GetPlayerInput() const
{
	const ULocalPlayer* LocalPlayer = GetLocalPlayer();
	const APlayerController* Controller = LocalPlayer ? LocalPlayer->PlayerController : nullptr;
	return Controller ? Cast<UEnhancedPlayerInput>(Controller->PlayerInput) : nullptr;
}
