/*
 * Answers a path request in one synchronous call, either with a ready two-point line or with the
 * result of a navigation query.
 */
#include "AIMovePathQuery.h"
#include "GameFramework/Pawn.h"
#include "NavigationSystem.h"

FNavPathSharedPtr FindAIMovePath(const APawn& Agent, const FVector& Goal, bool bUsePathfinding, bool bAllowPartialPath)
{
	const FVector Start = Agent.GetNavAgentLocation();
	if (!bUsePathfinding)
	{
		FNavPathSharedPtr Straight = MakeShared<FNavigationPath, ESPMode::ThreadSafe>(TArray<FVector>{Start, Goal});
		Straight->MarkReady();
		return Straight;
	}
	UNavigationSystemV1* NavSys = FNavigationSystem::GetCurrent<UNavigationSystemV1>(Agent.GetWorld());
	const ANavigationData* NavData = NavSys ? NavSys->GetDefaultNavDataInstance() : nullptr;
	if (!NavData)
	{
		return nullptr;
	}
	FPathFindingQuery Query(&Agent, *NavData, Start, Goal);
	Query.SetAllowPartialPaths(bAllowPartialPath);
	const FPathFindingResult Result = NavSys->FindPathSync(Query);
	// Partial paths are refused here as well as in the query settings, so a caller that disallows
	// them gets null and not a path that stops short.
	if (!Result.IsSuccessful() || !Result.Path.IsValid() || !Result.Path->IsValid() || (Result.Path->IsPartial() && !bAllowPartialPath))
	{
		return nullptr;
	}
	return Result.Path;
}
