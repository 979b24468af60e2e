#pragma once

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "HUDOverlay.generated.h"

class UProgressBar;
class UTextBlock;

// The native side of the overlay's layout: the layout's widgets of the same names fill these members,
// and each setter moves its widget, or does nothing while the layout lacks it.
UCLASS()
class MOSSGRAVE_API UHUDOverlay : public UUserWidget
{
	GENERATED_BODY()

public:
	void SetHealthBarPercent(float Percent);
	void SetStaminaBarPercent(float Percent);
	void SetCountDownPercent(float Percent);
	void SetRumCount(int32 Count);
	void SetPeanutsCount(int32 Count);
	void SetBeerCount(int32 Count);
	void SetVodkaCount(int32 Count);

private:
	UPROPERTY()
	UProgressBar* HealthProgressBar;

	UPROPERTY()
	UProgressBar* StaminaProgressBar;

	UPROPERTY()
	UProgressBar* CountDownProgressBar;

	UPROPERTY()
	UTextBlock* RumCount;

	UPROPERTY()
	UTextBlock* PeanutsCount;

	UPROPERTY()
	UTextBlock* BeerCount;

	UPROPERTY()
	UTextBlock* VodkaCount;
};
