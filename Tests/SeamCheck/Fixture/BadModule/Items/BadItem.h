/*
 * Breaks the module's include and naming rules on purpose; SeamCheckTests.cpp expects each problem
 * at its position, so lines must not shift.
 */
#pragma once

#include "CoreMinimal.h"
#include "Headless/TestDriver.h"
#include "Engine/NoSuchHeader.h"
#include "../../Engine/Headless/TestDriver.h"
#include <vector>
#include "BadItem.generated.h"

class ABadItem : public AActor
{
	FTestDriver* Driver = nullptr;
	EDriverMode Mode;
	void Tick() { Headless::StepAllWorlds(1); }
	int Fps = HEADLESS_FRAMES_PER_SECOND;
	UWorld* World = nullptr;
};
