#pragma once

#include "CoreMinimal.h"
#include "AITypes.h"
#include "GameFramework/Controller.h"
#include "Navigation/PathFollowingComponent.h"
#include "AIController.generated.h"

// The controller of a computer-driven pawn: pawns make one of their AIControllerClass on their own
// (AutoPossessAI), and it moves them along navigation paths with its path-following component.
UCLASS(ClassGroup = AI, BlueprintType, Blueprintable)
class AIMODULE_API AAIController : public AController
{
	GENERATED_BODY()

public:
	AAIController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Starts the move: AlreadyAtGoal when the pawn is there (reported at once as a Success), Failed when
	// the request is invalid, there is no pawn, a location goal projected onto navigation is off it, or
	// navigation has no path there (reported as Invalid), else RequestSuccessful with the path in OutPath.
	// Either way the move under way ends as Aborted first.
	FPathFollowingRequestResult MoveTo(const FAIMoveRequest& MoveRequest, FNavPathSharedPtr* OutPath = nullptr);

	// Ends the move under way as Aborted; the pawn brakes to a stop.
	UFUNCTION(BlueprintCallable, Category = "AI|Navigation")
	virtual void StopMovement();

	UPathFollowingComponent* GetPathFollowingComponent() const { return PathFollowingComponent; }
	EPathFollowingStatus::Type GetMoveStatus() const;
	FAIRequestID GetCurrentMoveRequestID() const;

	// Each move's end, as the path-following component reports it.
	virtual void OnMoveCompleted(FAIRequestID RequestID, const FPathFollowingResult& Result);

	void PostInitializeComponents() override;
	// Without a focus the control rotation follows the pawn.
	void Tick(float DeltaSeconds) override;

protected:
	void OnPossess(APawn* InPawn) override;
	void OnUnPossess() override;

private:
	UPROPERTY(VisibleDefaultsOnly, Category = AI)
	UPathFollowingComponent* PathFollowingComponent = nullptr;
};
