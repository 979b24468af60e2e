/*
 * Takes a snapshot of the HUD at the pawn's begin play, and builds an actor whose root is the
 * health bar.
 */
#include "HUDFixtures.h"
#include "GameFramework/PlayerController.h"
#include "HUD/GameHUD.h"
#include "HUD/HUDOverlay.h"
#include "HUD/HealthBarComponent.h"

void AOverlayProbePawn::BeginPlay()
{
	Super::BeginPlay();
	// Set before the lookups, so "began but found nothing" differs from "never began".
	bBegan = true;
	const APlayerController* PlayerController = Cast<APlayerController>(GetController());
	// A missing link gives null onwards, leaving the later flags false.
	const AGameHUD* HUD = PlayerController ? Cast<AGameHUD>(PlayerController->GetHUD()) : nullptr;
	const UHUDOverlay* Overlay = HUD ? HUD->GetKreshOverlay() : nullptr;
	bHUDHadBegunPlay = HUD && HUD->HasActorBegunPlay();
	bOverlayFound = Overlay != nullptr;
	bOverlayInViewport = Overlay && Overlay->IsInViewport();
}

AHealthBarCarrier::AHealthBarCarrier()
{
	HealthBar = CreateDefaultSubobject<UHealthBarComponent>(TEXT("HealthBar"));
	SetRootComponent(HealthBar);
}
