#pragma once

#include "CoreMinimal.h"
#include "ContentPropertyTest.h"
#include "UObject/WeakObjectPtr.h"

class UClass;

// Which actors of a world an input script step means: a placed actor by its name in the level, the actors of
// a class, or the actors with a tag; of those only the ones that pass the property test, when there is one.
struct FContentActorQuery
{
	enum class EBy : uint8
	{
		Name,
		Class,
		Tag,
	};

	EBy By = EBy::Name;
	FName Name;
	TWeakObjectPtr<UClass> Class;
	FName Tag;
	FContentPropertyTest Where;

	// "'Sparring'", "a BP_Enemy_C", "an actor tagged 'Enemy'", for the event log.
	FString Describe() const;
};
