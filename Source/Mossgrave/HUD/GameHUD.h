#pragma once

#include "CoreMinimal.h"
#include "GameFramework/HUD.h"
#include "GameHUD.generated.h"

class UHUDOverlay;

// The player's HUD: creates the overlay of its Blueprint's overlay class when play begins and shows it.
UCLASS()
class MOSSGRAVE_API AGameHUD : public AHUD
{
	GENERATED_BODY()

public:
	FORCEINLINE UHUDOverlay* GetKreshOverlay() const { return KreshOverlay; }

protected:
	virtual void BeginPlay() override;

private:
	UPROPERTY(EditDefaultsOnly)
	TSubclassOf<UHUDOverlay> OverlayClass;

	UPROPERTY()
	UHUDOverlay* KreshOverlay;
};
