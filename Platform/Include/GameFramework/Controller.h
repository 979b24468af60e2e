#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Controller.generated.h"

class APawn;
class APlayerController;

// What possesses a pawn and directs it: a player or an AI. It holds the control rotation, the
// direction the pawn is told to look.
UCLASS(abstract, notplaceable, NotBlueprintable)
class ENGINE_API AController : public AActor
{
	GENERATED_BODY()

public:
	AController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Takes control of the pawn, from its previous controller if it had one.
	virtual void Possess(APawn* InPawn);
	virtual void UnPossess();

	APawn* GetPawn() const { return Pawn; }
	template <class T>
	T* GetPawn() const
	{
		return Cast<T>(Pawn);
	}
	virtual void SetPawn(APawn* InPawn);

	virtual FRotator GetControlRotation() const { return ControlRotation; }
	virtual void SetControlRotation(const FRotator& NewRotation);

	virtual bool IsPlayerController() const { return false; }
	// True in a standalone game: every controller is on this machine.
	virtual bool IsLocalController() const { return true; }
	bool IsLocalPlayerController() const { return IsPlayerController() && IsLocalController(); }
	virtual bool IsMoveInputIgnored() const { return false; }

	// Whether nothing blocks Visibility between the view point (the pawn's eyes when zero) and the other
	// actor's location, or, for a pawn, the top of its collision cylinder.
	virtual bool LineOfSightTo(const AActor* Other, FVector ViewPoint = FVector::ZeroVector, bool bAlternateChecks = false) const;
	// The pawn's eyes, or the controller's own place without a pawn.
	void GetActorEyesViewPoint(FVector& OutLocation, FRotator& OutRotation) const override;
	virtual bool IsLookInputIgnored() const { return false; }

	// The world knows its player controllers from their initialisation to their destruction.
	void PostInitializeComponents() override;
	// A destroyed controller lets its pawn go.
	void Destroyed() override;
	// The pawn is being destroyed: the controller lets it go and, having no player to serve, goes with it.
	virtual void PawnPendingDestroy(APawn* InPawn);

protected:
	virtual void OnPossess(APawn* InPawn);
	virtual void OnUnPossess();

	UPROPERTY(Transient)
	FRotator ControlRotation;

private:
	UPROPERTY()
	APawn* Pawn = nullptr;
};
