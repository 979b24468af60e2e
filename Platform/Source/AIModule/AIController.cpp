/*
 * Turns move requests into paths and hands them to the path following component, which walks them
 * on its own ticks. MoveTo checks the request, puts a location goal on the navigation, tests
 * whether the pawn is already there, and only then looks for a path. The controller keeps no move
 * state: status and request id are read from the component. A path can be followed only while the
 * component has a movement component, which OnPossess gives it and OnUnPossess takes away.
 */
#include "AIController.h"
#include "AIMovePathQuery.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PawnMovementComponent.h"
#include "NavigationSystem.h"

DEFINE_LOG_CATEGORY_STATIC(LogAINavigation, Log, All);

AAIController::AAIController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
	PathFollowingComponent = CreateDefaultSubobject<UPathFollowingComponent>(TEXT("PathFollowingComponent"));
}

void AAIController::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	if (PathFollowingComponent)
	{
		// Finishes broadcast from here on reach OnMoveCompleted, including those of moves that end
		// inside MoveTo itself.
		PathFollowingComponent->OnRequestFinished.AddUObject(this, &AAIController::OnMoveCompleted);
	}
}

void AAIController::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	if (const APawn* MyPawn = GetPawn())
	{
		// The control rotation follows the pawn, so a value set elsewhere lasts no longer than the
		// next tick with a pawn.
		SetControlRotation(MyPawn->GetActorRotation());
	}
}

void AAIController::OnPossess(APawn* InPawn)
{
	Super::OnPossess(InPawn);
	if (PathFollowingComponent)
	{
		// With a null movement component RequestMove refuses the path, and MoveTo then ends as
		// Invalid.
		PathFollowingComponent->SetMovementComponent(InPawn ? InPawn->GetMovementComponent() : nullptr);
	}
}

void AAIController::OnUnPossess()
{
	if (PathFollowingComponent)
	{
		// The abort comes before the movement component is cleared, because the record of the
		// finish takes its subject from that component's owner. The other way round it would be
		// filed under this component's owner.
		PathFollowingComponent->AbortMove(*this, FPathFollowingResultFlags::OwnerFinished);
		PathFollowingComponent->SetMovementComponent(nullptr);
	}
	Super::OnUnPossess();
}

// A refused move still gets an id and a finish broadcast, provided the component exists. Such a
// broadcast runs before MoveTo returns, so a handler may hear of an id that the caller does not
// have yet. The refusals leave Code at its initial value.
FPathFollowingRequestResult AAIController::MoveTo(const FAIMoveRequest& InMoveRequest, FNavPathSharedPtr* OutPath)
{
	FAIMoveRequest MoveRequest = InMoveRequest;
	FPathFollowingRequestResult ResultData;
	APawn* MyPawn = GetPawn();
	if (!MoveRequest.IsValid() || !PathFollowingComponent || !MyPawn)
	{
		UE_LOG(LogAINavigation, Warning, TEXT("%s: MoveTo request failed: %s%s"), *GetName(), *MoveRequest.ToString(),
			MyPawn ? TEXT("") : TEXT(" (no pawn)"));
		if (PathFollowingComponent)
		{
			// This also aborts a move already under way: a bad request does not leave the old move
			// running.
			ResultData.MoveId = PathFollowingComponent->RequestMoveWithImmediateFinish(EPathFollowingResult::Invalid);
		}
		return ResultData;
	}
	if (!MoveRequest.IsMoveToActorRequest() && MoveRequest.IsProjectingGoal())
	{
		// A world with a navigation system wants the goal on its navigation, even for a straight move.
		const UNavigationSystemV1* NavSys = FNavigationSystem::GetCurrent<UNavigationSystemV1>(GetWorld());
		// The projected point goes into the local copy of the request, so the caller's request
		// keeps its own goal. The reach test and the path below both use the projected one.
		FNavLocation ProjectedLocation;
		if (NavSys && !NavSys->ProjectPointToNavigation(MoveRequest.GetGoalLocation(), ProjectedLocation))
		{
			UE_LOG(LogAINavigation, Log, TEXT("%s: MoveTo goal is off the navigation: %s"), *GetName(), *MoveRequest.ToString());
			ResultData.MoveId = PathFollowingComponent->RequestMoveWithImmediateFinish(EPathFollowingResult::Invalid);
			return ResultData;
		}
		if (NavSys)
		{
			MoveRequest.UpdateGoalLocation(ProjectedLocation.Location);
		}
	}
	// Tested after the projection and before any path search, so a pawn within reach finishes with
	// Success even where no path could be found.
	if (PathFollowingComponent->HasReached(MoveRequest))
	{
		ResultData.MoveId = PathFollowingComponent->RequestMoveWithImmediateFinish(EPathFollowingResult::Success);
		ResultData.Code = EPathFollowingRequestResult::AlreadyAtGoal;
		return ResultData;
	}
	const AActor* GoalActor = MoveRequest.GetGoalActor();
	const APawn* GoalPawn = Cast<APawn>(GoalActor);
	// A pawn goal is taken at its navigation location, the same point the component later compares
	// with to notice that the goal has moved. GetDestination would give the actor location
	// instead.
	const FVector Goal = GoalPawn ? GoalPawn->GetNavAgentLocation() : MoveRequest.GetDestination();
	if (FNavPathSharedPtr Path = FindAIMovePath(*MyPawn, Goal, MoveRequest.IsUsingPathfinding(), MoveRequest.IsUsingPartialPaths()); Path.IsValid())
	{
		const FAIRequestID RequestID = PathFollowingComponent->RequestMove(MoveRequest, Path);
		// RequestMove returns the invalid id when it refuses the path; the request then falls
		// through to the failure below.
		if (RequestID.IsValid())
		{
			ResultData.MoveId = RequestID;
			ResultData.Code = EPathFollowingRequestResult::RequestSuccessful;
			// The caller shares the path object with the component. When the component replans for
			// a moving goal it switches to a new path, and the caller keeps the first one.
			if (OutPath)
			{
				*OutPath = Path;
			}
			return ResultData;
		}
	}
	UE_LOG(LogAINavigation, Log, TEXT("%s: MoveTo found no path: %s"), *GetName(), *MoveRequest.ToString());
	ResultData.MoveId = PathFollowingComponent->RequestMoveWithImmediateFinish(EPathFollowingResult::Invalid);
	return ResultData;
}

void AAIController::StopMovement()
{
	if (PathFollowingComponent)
	{
		// Does nothing when no move is under way, so no finish is broadcast then.
		PathFollowingComponent->AbortMove(*this, FPathFollowingResultFlags::MovementStop | FPathFollowingResultFlags::ForcedScript);
	}
}

EPathFollowingStatus::Type AAIController::GetMoveStatus() const
{
	return PathFollowingComponent ? PathFollowingComponent->GetStatus() : EPathFollowingStatus::Idle;
}

FAIRequestID AAIController::GetCurrentMoveRequestID() const
{
	return PathFollowingComponent ? PathFollowingComponent->GetCurrentRequestId() : FAIRequestID::InvalidRequest;
}

void AAIController::OnMoveCompleted(FAIRequestID RequestID, const FPathFollowingResult& Result)
{
	(void)RequestID;
	(void)Result;
}
