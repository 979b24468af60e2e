#pragma once

#include "CoreMinimal.h"
#include "AI/Navigation/NavigationTypes.h"
#include "UObject/WeakObjectPtr.h"
#include <limits>

class ANavigationData;
class UObject;

namespace EPathFindingMode
{
	enum Type
	{
		Regular,
		Hierarchical
	};
}

// A request for a path from StartLocation to EndLocation on one navigation data. With bAllowPartialPaths
// a goal that cannot be reached gives the path to the reachable point nearest to it, marked partial.
struct FPathFindingQuery
{
	TWeakObjectPtr<UObject> Owner;
	TWeakObjectPtr<ANavigationData> NavData;
	FVector StartLocation = FVector::ZeroVector;
	FVector EndLocation = FVector::ZeroVector;
	FNavAgentProperties NavAgentProperties;
	bool bAllowPartialPaths = true;
	// Paths that would cost more (their length, here) fail.
	float CostLimit = std::numeric_limits<float>::max();

	FPathFindingQuery() = default;
	FPathFindingQuery(const UObject* InOwner, const ANavigationData& InNavData, const FVector& Start, const FVector& End);

	FPathFindingQuery& SetAllowPartialPaths(bool bAllow)
	{
		bAllowPartialPaths = bAllow;
		return *this;
	}
	FPathFindingQuery& SetNavAgentProperties(const FNavAgentProperties& InNavAgentProperties)
	{
		NavAgentProperties = InNavAgentProperties;
		return *this;
	}
};
