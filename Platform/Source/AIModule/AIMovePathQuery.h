#pragma once

#include "CoreMinimal.h"

class APawn;

// A path for an AI move, from the agent's feet to the goal.
struct FAIMovePath
{
	TArray<FVector> Points;
	bool bPartial = false;
};

// Without pathfinding the path is the straight line there, as the engine's abstract navigation data
// gives it. With pathfinding it comes from the world's navigation: false when the world has no
// navigation data, or no path leads there (a partial one counts only when allowed).
bool FindAIMovePath(const APawn& Agent, const FVector& Goal, bool bUsePathfinding, bool bAllowPartialPath, FAIMovePath& OutPath);
