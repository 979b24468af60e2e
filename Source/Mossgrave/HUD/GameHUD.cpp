/*
 * Builds the overlay in a single pass at BeginPlay; without a world, a first player or an overlay
 * class, GetKreshOverlay goes on returning null.
 */
#include "HUD/GameHUD.h"
#include "Blueprint/UserWidget.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "HUD/HUDOverlay.h"

void AGameHUD::BeginPlay()
{
	Super::BeginPlay();

	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	// The world's first player, not the HUD's own owner.
	APlayerController* Controller = World->GetFirstPlayerController();
	if (!Controller || !OverlayClass)
	{
		return;
	}
	KreshOverlay = CreateWidget<UHUDOverlay>(Controller, OverlayClass);
	if (KreshOverlay)
	{
		KreshOverlay->AddToViewport();
	}
}
