#pragma once

#include "CoreMinimal.h"
#include "NavigationData.h"

class APawn;

// A path for an AI move from the agent's feet to the goal. Without pathfinding it is the straight line
// there, as the engine's abstract navigation data gives it. With pathfinding it comes from the world's
// navigation mesh: null when the world has no navigation data, or no path leads there (a partial one
// counts only when allowed).
FNavPathSharedPtr FindAIMovePath(const APawn& Agent, const FVector& Goal, bool bUsePathfinding, bool bAllowPartialPath);
