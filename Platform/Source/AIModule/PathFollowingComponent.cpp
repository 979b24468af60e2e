#include "Navigation/PathFollowingComponent.h"
#include "AIEventRecord.h"
#include "AIMovePathQuery.h"
#include "GameFramework/NavMovementComponent.h"
#include "GameFramework/Pawn.h"

DEFINE_LOG_CATEGORY_STATIC(LogPathFollowing, Log, All);

namespace
{
	const TCHAR* ResultName(EPathFollowingResult::Type Code)
	{
		static const TCHAR* const Names[] = {TEXT("Success"), TEXT("Blocked"), TEXT("OffPath"), TEXT("Aborted"), TEXT("Skipped"), TEXT("Invalid")};
		return Names[Code];
	}
}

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
	if (!InPath.IsValid() || !InPath->IsValid() || !MovementComp)
	{
		return FAIRequestID::InvalidRequest;
	}
	if (Status != EPathFollowingStatus::Idle)
	{
		OnPathFinished(FPathFollowingResult(EPathFollowingResult::Aborted, FPathFollowingResultFlags::NewRequest));
	}
	CurrentRequestId = FAIRequestID(NextRequestId++);
	Path = MoveTemp(InPath);
	bUsePathfinding = RequestData.IsUsingPathfinding();
	bAllowPartialPath = RequestData.IsUsingPartialPaths();
	MoveSegmentStartIndex = 0;
	DestinationActor = RequestData.GetGoalActor();
	GoalActorPlannedLocation = GetGoalActorNavLocation();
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

FAIRequestID UPathFollowingComponent::RequestMoveWithImmediateFinish(EPathFollowingResult::Type Result)
{
	if (Status != EPathFollowingStatus::Idle)
	{
		OnPathFinished(FPathFollowingResult(EPathFollowingResult::Aborted, FPathFollowingResultFlags::NewRequest));
	}
	CurrentRequestId = FAIRequestID(NextRequestId++);
	const FAIRequestID FinishedId = CurrentRequestId;
	const FPathFollowingResult FinishedResult(Result, FPathFollowingResultFlags::None);
	RecordFinish(FinishedResult);
	OnRequestFinished.Broadcast(FinishedId, FinishedResult);
	return FinishedId;
}

void UPathFollowingComponent::AbortMove(const UObject& Instigator, FPathFollowingResultFlags::Type AbortFlags, FAIRequestID RequestID)
{
	(void)Instigator;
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
	DestinationActor.Reset();
	MoveSegmentStartIndex = 0;
	SetComponentTickEnabled(false);
	UE_LOG(LogPathFollowing, Verbose, TEXT("%s: move %u finished: %s"), *GetName(), FinishedId.GetID(), *Result.ToString());
	RecordFinish(Result);
	OnRequestFinished.Broadcast(FinishedId, Result);
}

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
	if (!MovementComp || !IsValid(MovementComp) || !MovementComp->UpdatedComponent)
	{
		OnPathFinished(FPathFollowingResult(EPathFollowingResult::Aborted, FPathFollowingResultFlags::InvalidPath));
		return;
	}
	if (!UpdateGoalObservation())
	{
		return;
	}
	UpdatePathSegment();
	if (Status == EPathFollowingStatus::Moving)
	{
		FollowPathSegment();
	}
}

bool UPathFollowingComponent::UpdateGoalObservation()
{
	if (DestinationActor.IsExplicitlyNull())
	{
		return true;
	}
	if (!DestinationActor.IsValid())
	{
		// The goal actor is gone: nothing is left to move to.
		OnPathFinished(FPathFollowingResult(EPathFollowingResult::Aborted, FPathFollowingResultFlags::InvalidPath));
		return false;
	}
	const FVector GoalLocation = GetGoalActorNavLocation();
	if (FVector::DistSquared(GoalLocation, GoalActorPlannedLocation) <= FMath::Square(static_cast<double>(GoalActorObservationTolerance)))
	{
		return true;
	}
	const APawn* Agent = Cast<APawn>(MovementComp->GetOwner());
	FNavPathSharedPtr NewPath = Agent ? FindAIMovePath(*Agent, GoalLocation, bUsePathfinding, bAllowPartialPath) : nullptr;
	if (!NewPath.IsValid())
	{
		OnPathFinished(FPathFollowingResult(EPathFollowingResult::Aborted, FPathFollowingResultFlags::InvalidPath));
		return false;
	}
	Path = MoveTemp(NewPath);
	MoveSegmentStartIndex = 0;
	GoalActorPlannedLocation = GoalLocation;
	return true;
}

void UPathFollowingComponent::UpdatePathSegment()
{
	const FVector CurrentLocation = MovementComp->GetActorFeetLocation();
	// The destination is checked on every segment: the acceptance radius may be reached before the last one.
	if (HasReachedDestination(CurrentLocation))
	{
		OnPathFinished(FPathFollowingResult(EPathFollowingResult::Success, FPathFollowingResultFlags::None));
		return;
	}
	if (!IsOnLastSegment() && HasReachedCurrentTarget(CurrentLocation))
	{
		++MoveSegmentStartIndex;
	}
}

void UPathFollowingComponent::FollowPathSegment()
{
	const FVector CurrentLocation = MovementComp->GetActorFeetLocation();
	const FVector MoveInput = (GetCurrentTargetLocation() - CurrentLocation).GetSafeNormal();
	MovementComp->RequestPathMove(MoveInput);
}

FVector UPathFollowingComponent::GetCurrentTargetLocation() const
{
	if (GetNumPathPoints() < 2)
	{
		return MovementComp ? MovementComp->GetActorFeetLocation() : FVector::ZeroVector;
	}
	// On the last segment of a whole path the goal actor itself is the target, wherever it has gone.
	if (IsOnLastSegment() && DestinationActor.IsValid() && !Path->IsPartial())
	{
		return GetGoalActorNavLocation();
	}
	return Path->GetPathPointLocation(MoveSegmentStartIndex + 1);
}

FVector UPathFollowingComponent::GetGoalActorNavLocation() const
{
	const AActor* Goal = DestinationActor.Get();
	if (!Goal)
	{
		return FVector::ZeroVector;
	}
	const APawn* GoalPawn = Cast<APawn>(Goal);
	return GoalPawn ? GoalPawn->GetNavAgentLocation() : Goal->GetActorLocation();
}

void UPathFollowingComponent::GetGoalReachTest(const AActor& Goal, FVector& OutLocation, float& OutRadius, float& OutHalfHeight) const
{
	OutRadius = 0.f;
	OutHalfHeight = 0.f;
	if (const APawn* GoalPawn = Cast<APawn>(&Goal))
	{
		OutLocation = GoalPawn->GetNavAgentLocation();
		GoalPawn->GetSimpleCollisionCylinder(OutRadius, OutHalfHeight);
	}
	else
	{
		OutLocation = Goal.GetActorLocation();
	}
}

bool UPathFollowingComponent::HasReachedDestination(const FVector& CurrentLocation) const
{
	FVector GoalLocation = Path->GetEndLocation();
	float GoalRadius = 0.f;
	float GoalHalfHeight = 0.f;
	// A partial path ends short of the goal actor: its end is all there is to reach.
	if (const AActor* Goal = DestinationActor.Get(); Goal && !Path->IsPartial())
	{
		GetGoalReachTest(*Goal, GoalLocation, GoalRadius, GoalHalfHeight);
	}
	return HasReachedInternal(GoalLocation, bReachTestIncludesGoalRadius ? GoalRadius : 0.f, GoalHalfHeight, CurrentLocation, AcceptanceRadius,
		bReachTestIncludesAgentRadius ? MinAgentRadiusPct : 0.f);
}

bool UPathFollowingComponent::HasReachedCurrentTarget(const FVector& CurrentLocation) const
{
	const FVector SegmentStart = Path->GetPathPointLocation(MoveSegmentStartIndex);
	const FVector CurrentTarget = GetCurrentTargetLocation();
	const FVector ToTarget = CurrentTarget - CurrentLocation;
	// Past the point along the segment, or standing on it: corners need it exact, not the acceptance radius.
	if ((ToTarget | (CurrentTarget - SegmentStart).GetSafeNormal()) < 0.0)
	{
		return true;
	}
	float AgentRadius = 0.f;
	float AgentHalfHeight = 0.f;
	MovementComp->GetOwner()->GetSimpleCollisionCylinder(AgentRadius, AgentHalfHeight);
	return ToTarget.SizeSquared2D() < FMath::Square(static_cast<double>(AgentRadius) * 0.05);
}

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
	const double UseRadius = static_cast<double>(RadiusThreshold) + GoalRadius + AgentRadius * AgentRadiusMultiplier;
	if (ToGoal.SizeSquared2D() > FMath::Square(UseRadius))
	{
		return false;
	}
	const double UseHeight = static_cast<double>(GoalHalfHeight) + AgentHalfHeight * MinAgentHalfHeightPct;
	return FMath::Abs(ToGoal.Z) <= UseHeight;
}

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
	if (!MoveRequest.IsReachTestIncludingGoalRadius())
	{
		GoalRadius = 0.f;
	}
	return HasReachedInternal(GoalLocation, GoalRadius, GoalHalfHeight, AgentLocation, UseAcceptanceRadius, AgentRadiusMultiplier);
}
