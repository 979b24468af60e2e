/*
 * Describes where an AI should move and how closely. The goal is fixed once: the first setter to
 * run marks the request as initialized, and later setter calls change nothing. After that only a
 * location goal can still be shifted, through UpdateGoalLocation.
 */
#include "AITypes.h"
#include "Navigation/PathFollowingComponent.h"

const FAIRequestID FAIRequestID::InvalidRequest(0);

FAIMoveRequest::FAIMoveRequest()
	: GoalLocation(FVector::ZeroVector)
	, AcceptanceRadius(UPathFollowingComponent::DefaultAcceptanceRadius)
{
}

FAIMoveRequest::FAIMoveRequest(const AActor* InGoalActor)
	: FAIMoveRequest()
{
	SetGoalActor(InGoalActor);
}

FAIMoveRequest::FAIMoveRequest(const FVector& InGoalLocation)
	: FAIMoveRequest()
{
	SetGoalLocation(InGoalLocation);
}

FAIMoveRequest& FAIMoveRequest::SetGoalActor(const AActor* InGoalActor)
{
	if (!bInitialized)
	{
		// A null actor still makes this an actor request: a later SetGoalLocation is ignored, and
		// GetDestination then returns the zero vector.
		GoalActor = const_cast<AActor*>(InGoalActor);
		bMoveToActor = true;
		bInitialized = true;
	}
	return *this;
}

FAIMoveRequest& FAIMoveRequest::SetGoalLocation(const FVector& InGoalLocation)
{
	if (!bInitialized)
	{
		GoalLocation = InGoalLocation;
		bInitialized = true;
	}
	return *this;
}

FVector FAIMoveRequest::GetDestination() const
{
	// The actor is read on each call, so the destination follows it as it moves.
	const AActor* Actor = GetGoalActor();
	return bMoveToActor ? (Actor ? Actor->GetActorLocation() : FVector::ZeroVector) : GoalLocation;
}

void FAIMoveRequest::UpdateGoalLocation(const FVector& NewLocation)
{
	if (!bMoveToActor)
	{
		GoalLocation = NewLocation;
	}
}

FString FAIMoveRequest::ToString() const
{
	const AActor* Actor = GetGoalActor();
	const FString Goal = bMoveToActor ? (Actor ? Actor->GetName() : FString(TEXT("None"))) : GoalLocation.ToString();
	return FString::Printf(TEXT("%s(%s) Acceptance(%.2f) Pathfinding(%s) PartialPath(%s)"), bMoveToActor ? TEXT("Actor") : TEXT("Location"),
		*Goal, AcceptanceRadius, bUsePathfinding ? TEXT("yes") : TEXT("no"), bAllowPartialPath ? TEXT("yes") : TEXT("no"));
}
