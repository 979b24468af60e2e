/*
 * Runs a pawn class search during construction, but only when the static path is set.
 */
#include "FinderFixtures.h"
#include "UObject/ConstructorHelpers.h"

FString AFinderProbe::PathToFind;

AFinderProbe::AFinderProbe()
{
	if (!PathToFind.IsEmpty())
	{
		const ConstructorHelpers::FClassFinder<APawn> Finder(*PathToFind);
		FoundClass = Finder.Class;
		bSucceeded = Finder.Succeeded();
	}
}
