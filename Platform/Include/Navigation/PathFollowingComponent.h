#pragma once

#include "CoreMinimal.h"
#include "AITypes.h"
#include "Components/ActorComponent.h"
#include "NavigationData.h"
#include "PathFollowingComponent.generated.h"

class UNavMovementComponent;

namespace EPathFollowingStatus
{
	enum Type : uint8
	{
		Idle,
		Waiting,
		Paused,
		Moving
	};
}

namespace EPathFollowingResult
{
	enum Type : uint8
	{
		Success,
		Blocked,
		OffPath,
		Aborted,
		Skipped_DEPRECATED,
		Invalid
	};
}

// Why a move ended, beyond its result.
namespace FPathFollowingResultFlags
{
	using Type = uint16;
	constexpr Type None = 0;
	constexpr Type Success = 1 << 0;
	constexpr Type Blocked = 1 << 1;
	constexpr Type OffPath = 1 << 2;
	constexpr Type UserAbort = 1 << 3;
	constexpr Type OwnerFinished = 1 << 4;
	constexpr Type InvalidPath = 1 << 5;
	constexpr Type MovementStop = 1 << 6;
	constexpr Type NewRequest = 1 << 7;
	constexpr Type ForcedScript = 1 << 8;
	constexpr Type AlreadyAtGoal = 1 << 9;
}

struct AIMODULE_API FPathFollowingResult
{
	FPathFollowingResultFlags::Type Flags = FPathFollowingResultFlags::None;
	TEnumAsByte<EPathFollowingResult::Type> Code = EPathFollowingResult::Invalid;

	FPathFollowingResult() = default;
	FPathFollowingResult(EPathFollowingResult::Type InCode, FPathFollowingResultFlags::Type ExtraFlags);

	bool IsSuccess() const { return Code == EPathFollowingResult::Success; }
	bool IsFailure() const { return Code != EPathFollowingResult::Success; }
	bool IsInterrupted() const { return HasFlag(FPathFollowingResultFlags::UserAbort | FPathFollowingResultFlags::NewRequest); }
	bool HasFlag(FPathFollowingResultFlags::Type Flag) const { return (Flags & Flag) != 0; }
	FString ToString() const;
};

DECLARE_MULTICAST_DELEGATE_TwoParams(FRequestCompletedSignature, FAIRequestID, const FPathFollowingResult&);

// Steers its controller's pawn along a path, one segment at a time, as input to the pawn's movement
// component. A move toward an actor heads for the actor itself on the last segment and plans again when
// the actor has moved further than GoalActorObservationTolerance from where the path led. Each move ends
// once, reported through OnRequestFinished: reached, aborted (a new move, StopMovement) or invalid.
UCLASS(config = Engine)
class AIMODULE_API UPathFollowingComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	static constexpr float DefaultAcceptanceRadius = -1.f;
	// How far a goal actor may move from the end of the path before the path is planned again.
	static constexpr float GoalActorObservationTolerance = 100.f;

	UPathFollowingComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	FRequestCompletedSignature OnRequestFinished;

	// Starts following the path (from the agent's feet to the goal), aborting the move under way; an
	// invalid request when the path is not valid or there is no movement component.
	FAIRequestID RequestMove(const FAIMoveRequest& RequestData, FNavPathSharedPtr InPath);
	// A move that ends as soon as it is made, with Result (already there, or failed), after aborting the
	// move under way.
	FAIRequestID RequestMoveWithImmediateFinish(EPathFollowingResult::Type Result);
	// Ends the move under way as Aborted, when RequestID names it (or is invalid, for whichever it is).
	void AbortMove(const UObject& Instigator, FPathFollowingResultFlags::Type AbortFlags, FAIRequestID RequestID = FAIRequestID::InvalidRequest);

	// Whether the agent, standing where it is, is already at the request's goal.
	bool HasReached(const FAIMoveRequest& MoveRequest) const;

	void SetMovementComponent(UNavMovementComponent* MoveComp);
	UNavMovementComponent* GetMovementComponent() const { return MovementComp; }
	EPathFollowingStatus::Type GetStatus() const { return Status; }
	FAIRequestID GetCurrentRequestId() const { return CurrentRequestId; }
	// The path of the move under way; null when idle.
	FNavPathSharedPtr GetPath() const { return Path; }
	// The point the current segment leads to: the next path point, or the goal actor on the last segment.
	FVector GetCurrentTargetLocation() const;
	uint32 GetCurrentPathIndex() const { return static_cast<uint32>(MoveSegmentStartIndex); }

	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	// An agent counts as at its goal within this share of its radius beyond the acceptance radius, and
	// within this share of its half height vertically.
	float MinAgentRadiusPct = 1.1f;
	float MinAgentHalfHeightPct = 1.05f;
	// The acceptance radius of requests that leave it at DefaultAcceptanceRadius.
	float MyDefaultAcceptanceRadius = 0.f;

protected:
	void OnUnregister() override;

private:
	void OnPathFinished(const FPathFollowingResult& Result);
	// The event log's record of a move is about the pawn that moves, or the owner without one.
	const AActor* GetRecordSubject() const;
	void RecordFinish(const FPathFollowingResult& Result) const;
	// The steps of a tick take the agent's feet, the goal actor (null for a move to a location) and the
	// goal's navigation location, as the tick read them.
	void UpdatePathSegment(const FVector& CurrentLocation, const AActor* Goal, const FVector& GoalLocation);
	void FollowPathSegment(const FVector& CurrentLocation, const AActor* Goal, const FVector& GoalLocation);
	// Plans the path again when the goal actor has moved beyond the tolerance; false if no path is left.
	// Gives the goal actor and its navigation location, which stay as they are for a move to a location.
	bool UpdateGoalObservation(const AActor*& OutGoal, FVector& OutGoalLocation);
	bool HasReachedDestination(const FVector& CurrentLocation, const AActor* Goal, const FVector& GoalLocation) const;
	bool HasReachedCurrentTarget(const FVector& CurrentLocation, const AActor* Goal, const FVector& GoalLocation) const;
	FVector GetCurrentTargetLocation(const FVector& CurrentLocation, const AActor* Goal, const FVector& GoalLocation) const;
	bool HasReachedInternal(const FVector& GoalLocation, float GoalRadius, float GoalHalfHeight, const FVector& AgentLocation,
		float RadiusThreshold, float AgentRadiusMultiplier) const;
	// The goal actor's place for the reach test: its navigation location and cylinder when a pawn.
	void GetGoalReachTest(const AActor& Goal, FVector& OutLocation, float& OutRadius, float& OutHalfHeight) const;
	FVector GetGoalActorNavLocation() const;
	static FVector GetNavLocationOf(const AActor& Goal);
	int32 GetNumPathPoints() const { return Path.IsValid() ? Path->GetPathPoints().Num() : 0; }
	bool IsOnLastSegment() const { return MoveSegmentStartIndex >= GetNumPathPoints() - 2; }

	UPROPERTY(Transient)
	UNavMovementComponent* MovementComp = nullptr;

	TWeakObjectPtr<AActor> DestinationActor;
	FNavPathSharedPtr Path;
	// Where the goal actor was when its path was planned.
	FVector GoalActorPlannedLocation;
	FAIRequestID CurrentRequestId;
	uint32 NextRequestId = 1;
	int32 MoveSegmentStartIndex = 0;
	float AcceptanceRadius = 0.f;
	TEnumAsByte<EPathFollowingStatus::Type> Status = EPathFollowingStatus::Idle;
	bool bUsePathfinding = true;
	bool bAllowPartialPath = true;
	bool bReachTestIncludesAgentRadius = true;
	bool bReachTestIncludesGoalRadius = true;
};
