#pragma once

#include "CoreMinimal.h"

class AActor;
class UWorld;
struct FContentActorQuery;
struct FContentScriptCondition;

// The actors of a world that an input script's query means: valid, not being destroyed, of its name, class or
// tag, and passing its property test.
struct FScriptActorFinder
{
	static bool Matches(const AActor& Actor, const FContentActorQuery& Query);
	// The nearest to From of the actors that match, other than Except; null for none.
	static AActor* FindNearest(const UWorld& World, const FContentActorQuery& Query, const FVector& From, const AActor* Except);
	static bool Holds(const UWorld& World, const FContentScriptCondition& Condition);
};
