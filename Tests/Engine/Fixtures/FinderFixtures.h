#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Pawn.h"
#include "FinderFixtures.generated.h"

// Looks for a pawn class with FClassFinder in its constructor, at the path the test sets (none for
// the class default object made at start-up).
UCLASS()
class AFinderProbe : public AActor
{
	GENERATED_BODY()

public:
	AFinderProbe();

	static FString PathToFind;

	TSubclassOf<APawn> FoundClass;
	bool bSucceeded = false;
};
