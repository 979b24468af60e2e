#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Pawn.generated.h"

class AController;
class UInputComponent;
class UPawnMovementComponent;

// An actor that a controller possesses: it takes movement input and, if a player controls it, sets up
// the player's input bindings.
UCLASS(config = Game, BlueprintType, Blueprintable)
class ENGINE_API APawn : public AActor
{
	GENERATED_BODY()

public:
	APawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Pawn)
	bool bUseControllerRotationPitch = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Pawn)
	bool bUseControllerRotationYaw = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Pawn)
	bool bUseControllerRotationRoll = false;

	// Whether an AIControllerClass controller possesses the pawn once its components are initialised.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Pawn)
	EAutoPossessAI AutoPossessAI = EAutoPossessAI::PlacedInWorld;

	// The controller SpawnDefaultController makes: the AI module's AAIController unless set.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Pawn)
	TSubclassOf<AController> AIControllerClass;

	// How high above its location the pawn's eyes are.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Camera)
	float BaseEyeHeight = 64.f;

	// The input component made for the player controlling this pawn.
	UPROPERTY(Transient)
	UInputComponent* InputComponent = nullptr;

	AController* GetController() const { return Controller; }
	template <class T>
	T* GetController() const
	{
		return Cast<T>(Controller);
	}
	// Spawns an AIControllerClass controller that possesses the pawn, unless it has a controller.
	UFUNCTION(BlueprintCallable, Category = Pawn)
	virtual void SpawnDefaultController();
	void PostInitializeComponents() override;
	virtual void PossessedBy(AController* NewController);
	virtual void UnPossessed();
	bool IsPlayerControlled() const;
	bool IsLocallyControlled() const;

	// Called when a player controller possesses the pawn, with an input component of the project's
	// input component class (UInputSettings::GetDefaultInputComponentClass); not called when the settings
	// cannot give one.
	virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent);
	// Restarts the pawn for a local player: makes and sets up its input component.
	virtual void PawnClientRestart();

	// Movement input accumulates until the movement consumes it.
	void AddMovementInput(FVector WorldDirection, float ScaleValue = 1.f, bool bForce = false);
	FVector GetPendingMovementInputVector() const { return ControlInputVector; }
	FVector GetLastMovementInputVector() const { return LastControlInputVector; }
	FVector ConsumeMovementInputVector();
	void Internal_AddMovementInput(FVector WorldAccel, bool bForce = false);
	FVector Internal_ConsumeMovementInputVector();
	FVector Internal_GetPendingMovementInputVector() const { return ControlInputVector; }
	FVector Internal_GetLastMovementInputVector() const { return LastControlInputVector; }
	bool IsMoveInputIgnored() const;

	// The pawn's movement component, if it has one.
	virtual UPawnMovementComponent* GetMovementComponent() const;
	// The movement component's velocity.
	FVector GetVelocity() const override;
	// Where the pawn looks: its controller's rotation, else its own.
	virtual FRotator GetViewRotation() const;
	// The eyes: BaseEyeHeight above the location.
	virtual FVector GetPawnViewLocation() const;
	void GetActorEyesViewPoint(FVector& OutLocation, FRotator& OutRotation) const override;
	// Where navigation places the pawn: its location, or the feet of a movement component's updated component.
	virtual FVector GetNavAgentLocation() const;

	// Look input goes to a local player controller's rotation input.
	void AddControllerPitchInput(float Val);
	void AddControllerYawInput(float Val);
	void AddControllerRollInput(float Val);
	FRotator GetControlRotation() const;
	// Takes the parts of the control rotation the bUseControllerRotation flags name.
	virtual void FaceRotation(FRotator NewControlRotation, float DeltaTime = 0.f);

	// Tells the controller, which lets the pawn go (and goes too, unless it is a player's).
	void Destroyed() override;
	void DetachFromControllerPendingDestroy();

	// The controller that possesses this pawn.
	UPROPERTY()
	AController* Controller = nullptr;

protected:
	virtual UInputComponent* CreatePlayerInputComponent();
	virtual void DestroyPlayerInputComponent();

private:
	FVector ControlInputVector;
	FVector LastControlInputVector;
};
