#pragma once

#include "CoreMinimal.h"

// What the arena has done so far.
struct FSoakTally
{
	int64 EnemiesSpawned = 0;
	int64 EnemiesKilled = 0;
	// Of those, by a swing of the player's sword rather than its two calls made directly.
	int64 EnemiesKilledBySwing = 0;
	// Of those, struck down by a swing at another before their own killing blow.
	int64 EnemiesDeadBeforeTheirTurn = 0;
	// Removed by the life span that death sets.
	int64 EnemiesGone = 0;
	int64 PickupsDropped = 0;
	int64 PickupsCollected = 0;
	int64 PickupsDestroyed = 0;
	// Collected by the player, which takes those that fall within its reach, as they drop or later.
	int64 PickupsTakenByPlayer = 0;
};
