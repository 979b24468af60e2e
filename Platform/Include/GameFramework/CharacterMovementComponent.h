#pragma once

#include "CoreMinimal.h"
#include "GameFramework/PawnMovementComponent.h"
#include "CharacterMovementComponent.generated.h"

class ACharacter;

// How a character moves at the moment.
UENUM(BlueprintType)
enum EMovementMode : int
{
	MOVE_None UMETA(DisplayName = "None"),
	MOVE_Walking UMETA(DisplayName = "Walking"),
	MOVE_NavWalking UMETA(DisplayName = "Navmesh Walking"),
	MOVE_Falling UMETA(DisplayName = "Falling"),
	MOVE_Swimming UMETA(DisplayName = "Swimming"),
	MOVE_Flying UMETA(DisplayName = "Flying"),
	MOVE_Custom UMETA(DisplayName = "Custom"),
	MOVE_MAX UMETA(Hidden),
};

// The movement of a character: its movement values with the engine's defaults and its movement mode,
// walking once it registers. It ticks, but the stand-in does not move the character yet.
UCLASS()
class ENGINE_API UCharacterMovementComponent : public UPawnMovementComponent
{
	GENERATED_BODY()

public:
	UCharacterMovementComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(Category = "Character Movement: Walking", EditAnywhere, BlueprintReadWrite, meta = (ClampMin = "0", UIMin = "0", ForceUnits = "cm/s"))
	float MaxWalkSpeed = 600.f;

	// The least speed that analog input walks at.
	UPROPERTY(Category = "Character Movement: Walking", EditAnywhere, BlueprintReadWrite, meta = (ClampMin = "0", UIMin = "0", ForceUnits = "cm/s"))
	float MinAnalogWalkSpeed = 0.f;

	UPROPERTY(Category = "Character Movement: Walking", EditAnywhere, BlueprintReadWrite, meta = (ClampMin = "0", UIMin = "0"))
	float BrakingDecelerationWalking = 2048.f;

	UPROPERTY(Category = "Character Movement (General Settings)", EditAnywhere, BlueprintReadWrite, meta = (ClampMin = "0", UIMin = "0"))
	float MaxAcceleration = 2048.f;

	UPROPERTY(Category = "Character Movement (General Settings)", EditAnywhere, BlueprintReadWrite)
	float GravityScale = 1.f;

	UPROPERTY(Category = "Character Movement: Jumping / Falling", EditAnywhere, BlueprintReadWrite, meta = (DisplayName = "Jump Z Velocity", ClampMin = "0", UIMin = "0", ForceUnits = "cm/s"))
	float JumpZVelocity = 420.f;

	// The share of full lateral control that a falling character keeps.
	UPROPERTY(Category = "Character Movement: Jumping / Falling", EditAnywhere, BlueprintReadWrite, meta = (ClampMin = "0", UIMin = "0"))
	float AirControl = 0.05f;

	// Turns the character toward the direction it accelerates in, at RotationRate.
	UPROPERTY(Category = "Character Movement (Rotation Settings)", EditAnywhere, BlueprintReadWrite)
	bool bOrientRotationToMovement = false;

	// Degrees per second, per axis.
	UPROPERTY(Category = "Character Movement (Rotation Settings)", EditAnywhere, BlueprintReadWrite)
	FRotator RotationRate = FRotator(0.0, 360.0, 0.0);

	UPROPERTY(Category = "Character Movement: MovementMode", BlueprintReadOnly)
	TEnumAsByte<EMovementMode> MovementMode;

	// The mode a character on the ground returns to.
	UPROPERTY(Category = "Character Movement: MovementMode", EditAnywhere, BlueprintReadOnly)
	TEnumAsByte<EMovementMode> DefaultLandMovementMode;

	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|CharacterMovement")
	ACharacter* GetCharacterOwner() const { return CharacterOwner; }

	virtual void SetMovementMode(EMovementMode NewMovementMode, uint8 NewCustomMode = 0);

	void SetDefaultMovementMode();

	float GetMaxSpeed() const override;
	// The world's gravity times GravityScale.
	float GetGravityZ() const override { return Super::GetGravityZ() * GravityScale; }
	bool IsFalling() const override;
	bool IsMovingOnGround() const override;
	void SetUpdatedComponent(USceneComponent* NewUpdatedComponent) override;

protected:
	void OnRegister() override;

	UPROPERTY(Transient)
	ACharacter* CharacterOwner = nullptr;
};
