/*
 * Walks a pawn along a path, one direction input per tick, until it reaches the destination or the
 * move is aborted. RequestMove stores the path and switches the tick on; each tick checks the goal
 * actor, replans if it has strayed, moves on to the next segment when a corner is passed, and
 * steers. Moves under way end in OnPathFinished, which resets the shared state before it
 * broadcasts. Handlers may start a new move from that broadcast, so the code after a finish must
 * not assume that the same move is still current.
 */
#include "Navigation/PathFollowingComponent.h"
#include "AIEventRecord.h"
#include "AIMovePathQuery.h"
#include "GameFramework/NavMovementComponent.h"
#include "GameFramework/Pawn.h"

DEFINE_LOG_CATEGORY_STATIC(LogPathFollowing, Log, All);

namespace
{
	// The code is the index into the table, so the names must stand in the order of the enum's
	// values, and a new value needs its name at the same place.
	const TCHAR* ResultName(EPathFollowingResult::Type Code)
	{
		static const TCHAR* const Names[] = {TEXT("Success"), TEXT("Blocked"), TEXT("OffPath"), TEXT("Aborted"), TEXT("Skipped"), TEXT("Invalid")};
		return Names[Code];
	}
}

// The flag that belongs to the code is added to the caller's flags. Aborted with NewRequest, for
// example, carries both UserAbort and NewRequest; Skipped adds nothing.
FPathFollowingResult::FPathFollowingResult(EPathFollowingResult::Type InCode, FPathFollowingResultFlags::Type ExtraFlags)
	: Flags(ExtraFlags)
	, Code(InCode)
{
	switch (InCode)
	{
	case EPathFollowingResult::Success:
		Flags |= FPathFollowingResultFlags::Success;
		break;
	case EPathFollowingResult::Blocked:
		Flags |= FPathFollowingResultFlags::Blocked;
		break;
	case EPathFollowingResult::OffPath:
		Flags |= FPathFollowingResultFlags::OffPath;
		break;
	case EPathFollowingResult::Aborted:
		Flags |= FPathFollowingResultFlags::UserAbort;
		break;
	case EPathFollowingResult::Invalid:
		Flags |= FPathFollowingResultFlags::InvalidPath;
		break;
	default:
		break;
	}
}

FString FPathFollowingResult::ToString() const
{
	return FString::Printf(TEXT("%s[flags: 0x%x]"), ResultName(Code.GetValue()), static_cast<uint32>(Flags));
}

UPathFollowingComponent::UPathFollowingComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	// Idle components cost nothing: the tick runs only while a move is under way.
	PrimaryComponentTick.bStartWithTickEnabled = false;
}

void UPathFollowingComponent::SetMovementComponent(UNavMovementComponent* MoveComp)
{
	MovementComp = MoveComp;
}

FAIRequestID UPathFollowingComponent::RequestMove(const FAIMoveRequest& RequestData, FNavPathSharedPtr InPath)
{
	// A refused request changes nothing: a move already under way goes on, and the caller gets the
	// invalid id.
	if (!InPath.IsValid() || !InPath->IsValid() || !MovementComp)
	{
		return FAIRequestID::InvalidRequest;
	}
	if (Status != EPathFollowingStatus::Idle)
	{
		// The old move is finished before any field is overwritten, so its handlers hear the old
		// id with an Aborted result.
		OnPathFinished(FPathFollowingResult(EPathFollowingResult::Aborted, FPathFollowingResultFlags::NewRequest));
	}
	CurrentRequestId = FAIRequestID(NextRequestId++);
	Path = MoveTemp(InPath);
	bUsePathfinding = RequestData.IsUsingPathfinding();
	bAllowPartialPath = RequestData.IsUsingPartialPaths();
	MoveSegmentStartIndex = 0;
	DestinationActor = RequestData.GetGoalActor();
	// The point the path was planned for, against which UpdateGoalObservation measures how far the
	// goal has strayed. It needs DestinationActor to be set first; for a location goal it is zero
	// and is not used.
	GoalActorPlannedLocation = GetGoalActorNavLocation();
	// DefaultAcceptanceRadius acts as a marker here: a request that carries it gets this
	// component's own default.
	AcceptanceRadius = RequestData.GetAcceptanceRadius() == DefaultAcceptanceRadius ? MyDefaultAcceptanceRadius : RequestData.GetAcceptanceRadius();
	bReachTestIncludesAgentRadius = RequestData.IsReachTestIncludingAgentRadius();
	bReachTestIncludesGoalRadius = RequestData.IsReachTestIncludingGoalRadius();
	Status = EPathFollowingStatus::Moving;
	SetComponentTickEnabled(true);
	if (const AActor* Subject = GetRecordSubject(); FAIEventRecord::IsRecording(Subject))
	{
		const AActor* GoalActor = DestinationActor.Get();
		FAIEventRecord::Record(*Subject, FString::Printf(TEXT("Move to %s"),
			GoalActor ? *GoalActor->GetName() : *FString::Printf(TEXT("(%s)"), *RequestData.GetGoalLocation().ToString())));
	}
	return CurrentRequestId;
}

// Gives a move that is over at once the same id and broadcast as a real one. Status stays Idle and
// the tick stays off.
FAIRequestID UPathFollowingComponent::RequestMoveWithImmediateFinish(EPathFollowingResult::Type Result)
{
	if (Status != EPathFollowingStatus::Idle)
	{
		OnPathFinished(FPathFollowingResult(EPathFollowingResult::Aborted, FPathFollowingResultFlags::NewRequest));
	}
	CurrentRequestId = FAIRequestID(NextRequestId++);
	// Kept in a local because a handler may start another move and change CurrentRequestId, while
	// the caller must get the id of this one.
	const FAIRequestID FinishedId = CurrentRequestId;
	const FPathFollowingResult FinishedResult(Result, FPathFollowingResultFlags::None);
	RecordFinish(FinishedResult);
	OnRequestFinished.Broadcast(FinishedId, FinishedResult);
	return FinishedId;
}

void UPathFollowingComponent::AbortMove(const UObject& Instigator, FPathFollowingResultFlags::Type AbortFlags, FAIRequestID RequestID)
{
	(void)Instigator;
	// Without a valid id whatever move is under way is stopped. With one, only that move is, so an
	// id kept from an earlier move cannot stop a later one.
	if (Status != EPathFollowingStatus::Idle && (!RequestID.IsValid() || RequestID == CurrentRequestId))
	{
		OnPathFinished(FPathFollowingResult(EPathFollowingResult::Aborted, AbortFlags));
	}
}

void UPathFollowingComponent::OnPathFinished(const FPathFollowingResult& Result)
{
	// The move is over before anyone hears of it, so that a handler may start the next one.
	const FAIRequestID FinishedId = CurrentRequestId;
	Status = EPathFollowingStatus::Idle;
	Path = nullptr;
	// Reset leaves the pointer explicitly null, which UpdateGoalObservation tells apart from an
	// actor that has been destroyed.
	DestinationActor.Reset();
	MoveSegmentStartIndex = 0;
	SetComponentTickEnabled(false);
	UE_LOG(LogPathFollowing, Verbose, TEXT("%s: move %u finished: %s"), *GetName(), FinishedId.GetID(), *Result.ToString());
	// Recorded before the broadcast, so that the end of this move stands in the log ahead of the
	// start of one that a handler requests.
	RecordFinish(Result);
	OnRequestFinished.Broadcast(FinishedId, Result);
}

// The component's owner may be a controller, so the owner of the movement component is preferred;
// the component's own owner is the fallback when there is none.
const AActor* UPathFollowingComponent::GetRecordSubject() const
{
	const AActor* Pawn = MovementComp && IsValid(MovementComp) ? MovementComp->GetOwner() : nullptr;
	return Pawn ? Pawn : GetOwner();
}

void UPathFollowingComponent::RecordFinish(const FPathFollowingResult& Result) const
{
	if (const AActor* Subject = GetRecordSubject(); FAIEventRecord::IsRecording(Subject))
	{
		FAIEventRecord::Record(*Subject, FString::Printf(TEXT("Move %s"), ResultName(Result.Code.GetValue())));
	}
}

void UPathFollowingComponent::OnUnregister()
{
	// The move ends before the base class unregisters the component, so its handlers still find it
	// registered.
	AbortMove(*this, FPathFollowingResultFlags::OwnerFinished);
	Super::OnUnregister();
}

void UPathFollowingComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (Status != EPathFollowingStatus::Moving)
	{
		return;
	}
	// The pawn or its moving part may have gone since the move was accepted, and the steps below
	// dereference the movement component.
	if (!MovementComp || !IsValid(MovementComp) || !MovementComp->UpdatedComponent)
	{
		OnPathFinished(FPathFollowingResult(EPathFollowingResult::Aborted, FPathFollowingResultFlags::InvalidPath));
		return;
	}
	// The goal and the agent's feet are read once a tick: nothing moves between the steps, unless a
	// handler of the move that ends here starts another, which is then followed from a fresh look.
	const AActor* Goal = nullptr;
	FVector GoalLocation = FVector::ZeroVector;
	// False means that the move has ended. A move started by one of its handlers waits for the
	// next tick.
	if (!UpdateGoalObservation(Goal, GoalLocation))
	{
		return;
	}
	// Remembered because UpdatePathSegment may finish this move and a handler may start another
	// within the same call. Status is Moving in both cases, so only the id tells them apart.
	const FAIRequestID RequestId = CurrentRequestId;
	const FVector CurrentLocation = MovementComp->GetActorFeetLocation();
	UpdatePathSegment(CurrentLocation, Goal, GoalLocation);
	if (Status != EPathFollowingStatus::Moving)
	{
		return;
	}
	if (CurrentRequestId == RequestId)
	{
		FollowPathSegment(CurrentLocation, Goal, GoalLocation);
	}
	else
	{
		// Goal and GoalLocation belong to the finished move, so the new move's values are read
		// instead.
		FollowPathSegment(MovementComp->GetActorFeetLocation(), DestinationActor.Get(), GetGoalActorNavLocation());
	}
}

// Returns true while the move may go on, with a fresh path if the goal actor has strayed too far,
// and false once it has ended the move. The outputs stay as the caller set them for a location
// goal.
bool UPathFollowingComponent::UpdateGoalObservation(const AActor*& OutGoal, FVector& OutGoalLocation)
{
	if (DestinationActor.IsExplicitlyNull())
	{
		return true;
	}
	const AActor* Goal = DestinationActor.Get();
	if (!Goal)
	{
		// The goal actor is gone: nothing is left to move to.
		OnPathFinished(FPathFollowingResult(EPathFollowingResult::Aborted, FPathFollowingResultFlags::InvalidPath));
		return false;
	}
	const FVector GoalLocation = GetNavLocationOf(*Goal);
	OutGoal = Goal;
	OutGoalLocation = GoalLocation;
	// The distance is measured from where the path was planned, not from the last tick, so slow
	// drift adds up. With a tolerance of 100, a goal moving 30 per tick in a straight line
	// triggers a new path on the fourth tick, at 120.
	if (FVector::DistSquared(GoalLocation, GoalActorPlannedLocation) <= FMath::Square(static_cast<double>(GoalActorObservationTolerance)))
	{
		return true;
	}
	// Replanning needs a pawn as the agent; any other owner ends the move here, as a failed search
	// does.
	const APawn* Agent = Cast<APawn>(MovementComp->GetOwner());
	FNavPathSharedPtr NewPath = Agent ? FindAIMovePath(*Agent, GoalLocation, bUsePathfinding, bAllowPartialPath) : nullptr;
	if (!NewPath.IsValid())
	{
		OnPathFinished(FPathFollowingResult(EPathFollowingResult::Aborted, FPathFollowingResultFlags::InvalidPath));
		return false;
	}
	Path = MoveTemp(NewPath);
	// The new path begins at the agent's present location, so following starts again at its first
	// segment.
	MoveSegmentStartIndex = 0;
	GoalActorPlannedLocation = GoalLocation;
	return true;
}

void UPathFollowingComponent::UpdatePathSegment(const FVector& CurrentLocation, const AActor* Goal, const FVector& GoalLocation)
{
	// The destination is checked on every segment: the acceptance radius may be reached before the last one.
	if (HasReachedDestination(CurrentLocation, Goal, GoalLocation))
	{
		OnPathFinished(FPathFollowingResult(EPathFollowingResult::Success, FPathFollowingResultFlags::None));
		return;
	}
	// At most one segment is passed per tick. The index is left alone on the last segment, so that
	// the point after it still exists.
	if (!IsOnLastSegment() && HasReachedCurrentTarget(CurrentLocation, Goal, GoalLocation))
	{
		++MoveSegmentStartIndex;
	}
}

void UPathFollowingComponent::FollowPathSegment(const FVector& CurrentLocation, const AActor* Goal, const FVector& GoalLocation)
{
	// Only the direction is passed on: a target 300 ahead and 400 to the side gives (0.6, 0.8, 0).
	// Standing exactly on the target gives a zero vector.
	const FVector MoveInput = (GetCurrentTargetLocation(CurrentLocation, Goal, GoalLocation) - CurrentLocation).GetSafeNormal();
	MovementComp->RequestPathMove(MoveInput);
}

FVector UPathFollowingComponent::GetCurrentTargetLocation() const
{
	const AActor* Goal = DestinationActor.Get();
	return GetCurrentTargetLocation(MovementComp ? MovementComp->GetActorFeetLocation() : FVector::ZeroVector, Goal,
		Goal ? GetNavLocationOf(*Goal) : FVector::ZeroVector);
}

FVector UPathFollowingComponent::GetCurrentTargetLocation(const FVector& CurrentLocation, const AActor* Goal, const FVector& GoalLocation) const
{
	// A path with fewer than two points has no segment to follow; returning the agent's own
	// location makes the move input zero.
	if (GetNumPathPoints() < 2)
	{
		return CurrentLocation;
	}
	// On the last segment of a whole path the goal actor itself is the target, wherever it has gone.
	if (IsOnLastSegment() && Goal && !Path->IsPartial())
	{
		return GoalLocation;
	}
	// A partial path is followed to its own end even when there is a goal actor, since it does not
	// lead all the way there.
	return Path->GetPathPointLocation(MoveSegmentStartIndex + 1);
}

FVector UPathFollowingComponent::GetGoalActorNavLocation() const
{
	const AActor* Goal = DestinationActor.Get();
	return Goal ? GetNavLocationOf(*Goal) : FVector::ZeroVector;
}

// The one rule for where a goal actor is, shared by replanning, steering and the reach tests. It
// must agree with the goal point MoveTo plans for, or a new move could look strayed from the
// start.
FVector UPathFollowingComponent::GetNavLocationOf(const AActor& Goal)
{
	const APawn* GoalPawn = Cast<APawn>(&Goal);
	return GoalPawn ? GoalPawn->GetNavAgentLocation() : Goal.GetActorLocation();
}

// Only pawns bring a radius and a half height; any other actor is treated as a point.
void UPathFollowingComponent::GetGoalReachTest(const AActor& Goal, FVector& OutLocation, float& OutRadius, float& OutHalfHeight) const
{
	OutLocation = GetNavLocationOf(Goal);
	OutRadius = 0.f;
	OutHalfHeight = 0.f;
	if (const APawn* GoalPawn = Cast<APawn>(&Goal))
	{
		GoalPawn->GetSimpleCollisionCylinder(OutRadius, OutHalfHeight);
	}
}

bool UPathFollowingComponent::HasReachedDestination(const FVector& CurrentLocation, const AActor* Goal, const FVector& GoalLocation) const
{
	FVector ReachLocation = Path->GetEndLocation();
	float GoalRadius = 0.f;
	float GoalHalfHeight = 0.f;
	// A partial path ends short of the goal actor: its end is all there is to reach.
	if (Goal && !Path->IsPartial())
	{
		ReachLocation = GoalLocation;
		if (const APawn* GoalPawn = Cast<APawn>(Goal))
		{
			GoalPawn->GetSimpleCollisionCylinder(GoalRadius, GoalHalfHeight);
		}
	}
	// Leaving out the goal's radius does not leave out its half height. The agent's radius counts
	// only by the share MinAgentRadiusPct here, while HasReached counts all of it.
	return HasReachedInternal(ReachLocation, bReachTestIncludesGoalRadius ? GoalRadius : 0.f, GoalHalfHeight, CurrentLocation, AcceptanceRadius,
		bReachTestIncludesAgentRadius ? MinAgentRadiusPct : 0.f);
}

// On a segment from (0,0,0) to (100,0,0), an agent at (110,5,0) has the target at (-10,-5,0) from
// itself. The product with the direction (1,0,0) is -10, so the corner counts as passed even
// though the agent never stood on it.
bool UPathFollowingComponent::HasReachedCurrentTarget(const FVector& CurrentLocation, const AActor* Goal, const FVector& GoalLocation) const
{
	const FVector SegmentStart = Path->GetPathPointLocation(MoveSegmentStartIndex);
	const FVector CurrentTarget = GetCurrentTargetLocation(CurrentLocation, Goal, GoalLocation);
	const FVector ToTarget = CurrentTarget - CurrentLocation;
	// Past the point along the segment, or standing on it: corners need it exact, not the acceptance radius.
	if ((ToTarget | (CurrentTarget - SegmentStart).GetSafeNormal()) < 0.0)
	{
		return true;
	}
	float AgentRadius = 0.f;
	float AgentHalfHeight = 0.f;
	MovementComp->GetOwner()->GetSimpleCollisionCylinder(AgentRadius, AgentHalfHeight);
	// Height is ignored, and the limit is a twentieth of the agent's radius: an agent of radius 40
	// must come closer than 2 units.
	return ToTarget.SizeSquared2D() < FMath::Square(static_cast<double>(AgentRadius) * 0.05);
}

// Tests an upright cylinder around the goal: the horizontal distance first, then the height
// difference. Both limits are inclusive.
bool UPathFollowingComponent::HasReachedInternal(const FVector& GoalLocation, float GoalRadius, float GoalHalfHeight, const FVector& AgentLocation,
	float RadiusThreshold, float AgentRadiusMultiplier) const
{
	if (!MovementComp || !MovementComp->GetOwner())
	{
		return false;
	}
	float AgentRadius = 0.f;
	float AgentHalfHeight = 0.f;
	MovementComp->GetOwner()->GetSimpleCollisionCylinder(AgentRadius, AgentHalfHeight);
	const FVector ToGoal = GoalLocation - AgentLocation;
	// An acceptance radius of 50, a goal radius of 34 and an agent radius of 40 with multiplier 1
	// allow 124 units between the two centres.
	const double UseRadius = static_cast<double>(RadiusThreshold) + GoalRadius + AgentRadius * AgentRadiusMultiplier;
	if (ToGoal.SizeSquared2D() > FMath::Square(UseRadius))
	{
		return false;
	}
	// A location goal has no half height, so only the agent's share is left to allow for a
	// difference in height.
	const double UseHeight = static_cast<double>(GoalHalfHeight) + AgentHalfHeight * MinAgentHalfHeightPct;
	return FMath::Abs(ToGoal.Z) <= UseHeight;
}

// Tests a request that has not been started, so it reads everything from the request and nothing
// from the current path or move.
bool UPathFollowingComponent::HasReached(const FAIMoveRequest& MoveRequest) const
{
	if (!MovementComp)
	{
		return false;
	}
	const float UseAcceptanceRadius =
		MoveRequest.GetAcceptanceRadius() == DefaultAcceptanceRadius ? MyDefaultAcceptanceRadius : MoveRequest.GetAcceptanceRadius();
	const float AgentRadiusMultiplier = MoveRequest.IsReachTestIncludingAgentRadius() ? 1.f : 0.f;
	const FVector AgentLocation = MovementComp->GetActorFeetLocation();
	if (!MoveRequest.IsMoveToActorRequest())
	{
		return HasReachedInternal(MoveRequest.GetGoalLocation(), 0.f, 0.f, AgentLocation, UseAcceptanceRadius, AgentRadiusMultiplier);
	}
	const AActor* Goal = MoveRequest.GetGoalActor();
	if (!Goal)
	{
		return false;
	}
	FVector GoalLocation;
	float GoalRadius = 0.f;
	float GoalHalfHeight = 0.f;
	GetGoalReachTest(*Goal, GoalLocation, GoalRadius, GoalHalfHeight);
	// Only the radius is dropped; the goal's half height still widens the height limit.
	if (!MoveRequest.IsReachTestIncludingGoalRadius())
	{
		GoalRadius = 0.f;
	}
	return HasReachedInternal(GoalLocation, GoalRadius, GoalHalfHeight, AgentLocation, UseAcceptanceRadius, AgentRadiusMultiplier);
}
