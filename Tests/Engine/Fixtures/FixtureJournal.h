#pragma once

#include "CoreMinimal.h"

// What the fixtures did, in order, for tests of the order of play events. Tests empty it first.
TArray<FString>& FixtureJournal();
