#pragma once

// Mentions of FTestDriver in comments and "FTestDriver" in strings are no use of it.
#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Items/GoodItem.h"
#include "GoodItem.generated.h"

class AGoodItem : public AActor
{
	const char* Label = "StepAllWorlds(1) FTestDriver";
	const char* Raw = R"x(FDriverConfig)x";
	int Step = 1'000;
	// Members named like stand-in members are fine: Step, SpawnFor.
	void SpawnFor();
};
