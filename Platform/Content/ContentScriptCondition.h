#pragma once

#include "CoreMinimal.h"
#include "ContentActorQuery.h"

// What an input script step waits for or goes on while: that an actor of the query exists, or that none does.
struct FContentScriptCondition
{
	FContentActorQuery Actors;
	// True when the condition holds while no actor of the query exists.
	bool bWhenGone = false;
	// False for a step that has no condition.
	bool bSet = false;
};
