#pragma once

#include "CoreMinimal.h"
#include "GameFramework/NavMovementComponent.h"
#include "PawnMovementComponent.generated.h"

class APawn;

// Movement of a pawn: its owner, whose pending movement input it turns into motion.
UCLASS(abstract)
class ENGINE_API UPawnMovementComponent : public UNavMovementComponent
{
	GENERATED_BODY()

public:
	UPawnMovementComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|PawnMovement")
	APawn* GetPawnOwner() const { return PawnOwner; }

	// Also takes the pawn that owns the component.
	void SetUpdatedComponent(USceneComponent* NewUpdatedComponent) override;

	// The owning pawn's movement input, gathered until the movement consumes it once a tick.
	void AddInputVector(FVector WorldVector, bool bForce = false);
	FVector GetPendingInputVector() const;
	FVector GetLastInputVector() const;
	// Takes the input gathered since the last time, which becomes the last input.
	virtual FVector ConsumeInputVector();
	// Path following's input is the pawn's movement input.
	void RequestPathMove(const FVector& MoveInput) override;

protected:
	UPROPERTY(Transient)
	APawn* PawnOwner = nullptr;
};
