/*
 * Pushes health, stamina, countdown and item counts into the overlay's widgets. Nothing is stored
 * or polled here, so a widget keeps its last value until the next call.
 */
#include "HUD/HUDOverlay.h"
#include "Components/ProgressBar.h"
#include "Components/TextBlock.h"

namespace
{
	// Decimal digits with a minus sign when negative, no leading zeros or digit separators.
	FText CountText(int32 Count)
	{
		// FText::AsNumber would group digits by culture, showing 1200 as 1,200 in English; this
		// shows 1200.
		return FText::FromString(FString::Printf(TEXT("%d"), Count));
	}
}

void UHUDOverlay::SetHealthBarPercent(float Percent)
{
	// The bar takes a fraction, not a percentage: 0.5 fills half of it, and 50 shows as full.
	if (HealthProgressBar)
	{
		HealthProgressBar->SetPercent(Percent);
	}
}

void UHUDOverlay::SetStaminaBarPercent(float Percent)
{
	if (StaminaProgressBar)
	{
		StaminaProgressBar->SetPercent(Percent);
	}
}

void UHUDOverlay::SetCountDownPercent(float Percent)
{
	if (CountDownProgressBar)
	{
		CountDownProgressBar->SetPercent(Percent);
	}
}

void UHUDOverlay::SetRumCount(int32 Count)
{
	if (RumCount)
	{
		RumCount->SetText(CountText(Count));
	}
}

void UHUDOverlay::SetPeanutsCount(int32 Count)
{
	if (PeanutsCount)
	{
		PeanutsCount->SetText(CountText(Count));
	}
}

void UHUDOverlay::SetBeerCount(int32 Count)
{
	if (BeerCount)
	{
		BeerCount->SetText(CountText(Count));
	}
}

void UHUDOverlay::SetVodkaCount(int32 Count)
{
	if (VodkaCount)
	{
		VodkaCount->SetText(CountText(Count));
	}
}
