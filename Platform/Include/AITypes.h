#pragma once

#include "CoreMinimal.h"
#include "Containers/EnumAsByte.h"
#include "GameFramework/Actor.h"
#include "UObject/WeakObjectPtr.h"

// Identifies one move of a path-following component; 0 is no move.
struct AIMODULE_API FAIRequestID
{
	static const FAIRequestID InvalidRequest;

	FAIRequestID() = default;
	explicit FAIRequestID(uint32 InRequestID)
		: RequestID(InRequestID)
	{
	}

	bool IsValid() const { return RequestID != 0; }
	uint32 GetID() const { return RequestID; }
	bool operator==(const FAIRequestID& Other) const { return RequestID == Other.RequestID; }
	bool operator!=(const FAIRequestID& Other) const { return RequestID != Other.RequestID; }

private:
	uint32 RequestID = 0;
};

namespace EPathFollowingRequestResult
{
	enum Type : uint8
	{
		Failed,
		AlreadyAtGoal,
		RequestSuccessful
	};
}

// What MoveTo made of a request: the move's id, and whether it started, was done at once or failed.
struct AIMODULE_API FPathFollowingRequestResult
{
	FAIRequestID MoveId;
	TEnumAsByte<EPathFollowingRequestResult::Type> Code = EPathFollowingRequestResult::Failed;

	operator EPathFollowingRequestResult::Type() const { return Code; }
};

// A move for AAIController::MoveTo: toward a location or an actor (the first one set counts), how near
// counts as there, and how the path is found.
struct AIMODULE_API FAIMoveRequest
{
	FAIMoveRequest();
	explicit FAIMoveRequest(const AActor* InGoalActor);
	explicit FAIMoveRequest(const FVector& InGoalLocation);

	FAIMoveRequest& SetGoalActor(const AActor* InGoalActor);
	FAIMoveRequest& SetGoalLocation(const FVector& InGoalLocation);
	FAIMoveRequest& SetUsePathfinding(bool bPathfinding)
	{
		bUsePathfinding = bPathfinding;
		return *this;
	}
	FAIMoveRequest& SetAllowPartialPath(bool bAllowPartial)
	{
		bAllowPartialPath = bAllowPartial;
		return *this;
	}
	FAIMoveRequest& SetProjectGoalLocation(bool bProject)
	{
		bProjectGoalOnNavigation = bProject;
		return *this;
	}
	FAIMoveRequest& SetCanStrafe(bool bStrafe)
	{
		bCanStrafe = bStrafe;
		return *this;
	}
	FAIMoveRequest& SetReachTestIncludesAgentRadius(bool bIncludeRadius)
	{
		bReachTestIncludesAgentRadius = bIncludeRadius;
		return *this;
	}
	FAIMoveRequest& SetReachTestIncludesGoalRadius(bool bIncludeRadius)
	{
		bReachTestIncludesGoalRadius = bIncludeRadius;
		return *this;
	}
	// Negative: the path-following component's default.
	FAIMoveRequest& SetAcceptanceRadius(float Radius)
	{
		AcceptanceRadius = Radius;
		return *this;
	}

	// Set, and for an actor move the actor still there.
	bool IsValid() const { return bInitialized && (!bMoveToActor || GoalActor.IsValid()); }
	bool IsMoveToActorRequest() const { return bMoveToActor; }
	AActor* GetGoalActor() const { return bMoveToActor ? GoalActor.Get() : nullptr; }
	FVector GetGoalLocation() const { return GoalLocation; }
	// The goal actor's location now, or the goal location.
	FVector GetDestination() const;
	bool IsUsingPathfinding() const { return bUsePathfinding; }
	bool IsUsingPartialPaths() const { return bAllowPartialPath; }
	bool IsProjectingGoal() const { return bProjectGoalOnNavigation; }
	bool CanStrafe() const { return bCanStrafe; }
	bool IsReachTestIncludingAgentRadius() const { return bReachTestIncludesAgentRadius; }
	bool IsReachTestIncludingGoalRadius() const { return bReachTestIncludesGoalRadius; }
	float GetAcceptanceRadius() const { return AcceptanceRadius; }
	// A location goal's place after projection onto navigation; actor goals keep theirs.
	void UpdateGoalLocation(const FVector& NewLocation);

	FString ToString() const;

private:
	TWeakObjectPtr<AActor> GoalActor;
	FVector GoalLocation;
	float AcceptanceRadius;
	bool bInitialized = false;
	bool bMoveToActor = false;
	bool bUsePathfinding = true;
	bool bAllowPartialPath = true;
	bool bProjectGoalOnNavigation = true;
	bool bReachTestIncludesAgentRadius = true;
	bool bReachTestIncludesGoalRadius = true;
	bool bCanStrafe = false;
};
