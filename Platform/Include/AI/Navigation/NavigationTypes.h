#pragma once

#include "CoreMinimal.h"
#include <cfloat>

// A navigation data's own id of a node (a navigation mesh's polygon); 0 is none.
typedef uint64 NavNodeRef;

// The extent that stands for "the navigation data's own default query extent".
#define INVALID_NAVEXTENT (FVector(FLT_MAX))

namespace ENavigationQueryResult
{
	enum Type
	{
		Invalid,
		Error,
		Fail,
		Success
	};
}

// A point on the navigation data and the node it lies on.
struct FNavLocation
{
	FVector Location = FVector::ZeroVector;
	NavNodeRef NodeRef = 0;

	FNavLocation() = default;
	explicit FNavLocation(const FVector& InLocation, NavNodeRef InNodeRef = 0)
		: Location(InLocation)
		, NodeRef(InNodeRef)
	{
	}

	bool HasNodeRef() const { return NodeRef != 0; }
	operator FVector() const { return Location; }
};

// A point of a path: a corner where the path turns, or its start or end.
struct FNavPathPoint : public FNavLocation
{
	uint32 Flags = 0;

	FNavPathPoint() = default;
	explicit FNavPathPoint(const FVector& InLocation, NavNodeRef InNodeRef = 0, uint32 InFlags = 0)
		: FNavLocation(InLocation, InNodeRef)
		, Flags(InFlags)
	{
	}
};

// The size of what moves on the navigation data: a capsule's radius and full height, and the step it
// climbs. Negative: not given.
struct FNavAgentProperties
{
	float AgentRadius = -1.f;
	float AgentHeight = -1.f;
	float AgentStepHeight = -1.f;
	float NavWalkingSearchHeightScale = 0.5f;

	FNavAgentProperties() = default;
	FNavAgentProperties(float Radius, float Height = -1.f)
		: AgentRadius(Radius)
		, AgentHeight(Height)
	{
	}

	bool IsValid() const { return AgentRadius >= 0.f; }
	FVector GetExtent() const { return FVector(AgentRadius, AgentRadius, AgentHeight / 2.f); }

	static const FNavAgentProperties DefaultProperties;
};
