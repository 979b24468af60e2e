/*
 * Copies pickup counts from the attributes to the overlay, either the one a name selects or all
 * four.
 */
#include "Characters/PickupCountDisplay.h"
#include "Characters/AttributeComponent.h"
#include "HUD/HUDOverlay.h"

// Call it after the stock has changed: it passes the current total, not a difference, so repeating
// it does no harm.
void FPickupCountDisplay::ShowCount(UHUDOverlay& Overlay, const UAttributeComponent& Attributes, const FString& PickupName)
{
	if (PickupName == TEXT("Vodka"))
	{
		Overlay.SetVodkaCount(Attributes.GetVodkaAmmount());
	}
	else if (PickupName == TEXT("Rum"))
	{
		Overlay.SetRumCount(Attributes.GetRumAmmount());
	}
	else if (PickupName == TEXT("Beer"))
	{
		Overlay.SetBeerCount(Attributes.GetBeerAmmount());
	}
	else
	{
		Overlay.SetPeanutsCount(Attributes.GetPeanutsAmmount());
	}
}

void FPickupCountDisplay::ShowAllCounts(UHUDOverlay& Overlay, const UAttributeComponent& Attributes)
{
	Overlay.SetBeerCount(Attributes.GetBeerAmmount());
	Overlay.SetPeanutsCount(Attributes.GetPeanutsAmmount());
	Overlay.SetRumCount(Attributes.GetRumAmmount());
	Overlay.SetVodkaCount(Attributes.GetVodkaAmmount());
}
