#pragma once

#include "CoreMinimal.h"

class UAttributeComponent;
class UHUDOverlay;

// The player's stock of pickups as the overlay shows it. A type name that is no drink counts as peanuts,
// as the attribute component counts it.
struct FPickupCountDisplay
{
	static void ShowCount(UHUDOverlay& Overlay, const UAttributeComponent& Attributes, const FString& PickupName);

	// Beer, peanuts, rum, vodka.
	static void ShowAllCounts(UHUDOverlay& Overlay, const UAttributeComponent& Attributes);
};
