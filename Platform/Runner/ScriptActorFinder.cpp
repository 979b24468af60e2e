/*
 * Tests the actors of a world one by one against a script's query. FindNearest and Holds both rely
 * on Matches, so an actor being destroyed is neither a target nor counted as present.
 */
#include "ScriptActorFinder.h"
#include "ContentScriptCondition.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

bool FScriptActorFinder::Matches(const AActor& Actor, const FContentActorQuery& Query)
{
	if (!IsValid(&Actor) || Actor.IsActorBeingDestroyed())
	{
		return false;
	}
	bool bOfQuery = false;
	switch (Query.By)
	{
	case FContentActorQuery::EBy::Name:
		bOfQuery = Actor.GetFName() == Query.Name;
		break;
	case FContentActorQuery::EBy::Class:
		// IsA accepts subclasses too; a class that is not valid matches no actor.
		bOfQuery = Query.Class.IsValid() && Actor.IsA(Query.Class.Get());
		break;
	case FContentActorQuery::EBy::Tag:
		bOfQuery = Actor.ActorHasTag(Query.Tag);
		break;
	}
	return bOfQuery && (!Query.Where.IsSet() || Query.Where.Passes(Actor));
}

AActor* FScriptActorFinder::FindNearest(const UWorld& World, const FContentActorQuery& Query, const FVector& From, const AActor* Except)
{
	AActor* Nearest = nullptr;
	double NearestSquared = 0.0;
	for (AActor* Actor : World.GetActors())
	{
		if (Actor == Except || !Actor || !Matches(*Actor, Query))
		{
			continue;
		}
		const double Squared = FVector::DistSquared(Actor->GetActorLocation(), From);
		// Squared distances order as distances do. The strict test keeps the earlier actor on a
		// tie.
		if (!Nearest || Squared < NearestSquared)
		{
			Nearest = Actor;
			NearestSquared = Squared;
		}
	}
	return Nearest;
}

bool FScriptActorFinder::Holds(const UWorld& World, const FContentScriptCondition& Condition)
{
	bool bAny = false;
	for (AActor* Actor : World.GetActors())
	{
		bAny |= Actor && Matches(*Actor, Condition.Actors);
	}
	// With bWhenGone, a world without a match, even an empty one, meets the condition.
	return Condition.bWhenGone ? !bAny : bAny;
}
