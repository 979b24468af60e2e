#pragma once

#include "CoreMinimal.h"
#include "PlayerPlay.h"

class ADrinkerProbe;
class AWielderDummy;
class UAttributeComponent;
class UHUDOverlay;

// Play with the player of the consumables and damage tests, "/Game/PlayerTests/BP_Drinker": its sounds,
// hit particles, the three swords, the power-up, stumble and hit-reaction montages, and the drinks on the
// keys One (peanuts), Two (vodka), Three (beer) and Four (rum); its HUD's overlay has every widget.
class FDrinkerPlay
{
public:
	explicit FDrinkerPlay(float FixedDeltaSeconds = FWorldDriver::DefaultFixedDeltaSeconds);

	UAttributeComponent& Attributes() const;
	// The player's overlay member, as content's would be reached.
	UHUDOverlay*& Overlay() const;

	// Records shows what comes after this.
	void Mark();
	// "Category Text" for each record of the categories since the mark, oldest first.
	TArray<FString> Records(const TArray<FName>& Categories) const;

	// Down for a frame, up for the next.
	void Tap(const FKey& Key);

	// A wielder of the enemy side at X on the x axis, at the player's height, its blade 100 ahead of it
	// (a 20-unit box, the trace from 80 to 120 ahead).
	AWielderDummy* SpawnEnemyWielder(double X);
	// One attack window: the box on, the wielder walked to ToX in steps of 10, the box off, and the
	// wielder put back where it was.
	void Strike(AWielderDummy& Wielder, double ToX);

	FPlayerPlay Play;
	ADrinkerProbe* Player = nullptr;

private:
	int64 MarkIndex = 0;
};
