/*
 * Ties a HUD to the player controller that owns it, and through that to the player's pawn.
 */
#include "GameFramework/HUD.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"

AHUD::AHUD(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

APawn* AHUD::GetOwningPawn() const
{
	return PlayerOwner ? PlayerOwner->GetPawn() : nullptr;
}

void AHUD::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	// An owner of another kind, or none, leaves PlayerOwner null, and GetOwningPawn then returns
	// null.
	PlayerOwner = Cast<APlayerController>(GetOwner());
}
