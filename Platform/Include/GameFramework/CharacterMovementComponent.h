#pragma once

#include "CoreMinimal.h"
#include "Engine/HitResult.h"
#include "GameFramework/PawnMovementComponent.h"
#include "CharacterMovementComponent.generated.h"

class ACharacter;
struct FCollisionQueryParams;
struct FCollisionResponseParams;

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

// What is under a character: the downward test's hit, how far below the capsule it lies, and whether
// the character can stand on it.
USTRUCT(BlueprintType)
struct ENGINE_API FFindFloorResult
{
	GENERATED_BODY()

	// Something was hit below.
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly, Category = CharacterFloor)
	bool bBlockingHit = false;

	// The hit is a floor to walk on: flat enough and close enough.
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly, Category = CharacterFloor)
	bool bWalkableFloor = false;

	// The floor was taken from the line under the centre, the capsule's sweep having met an edge.
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly, Category = CharacterFloor)
	bool bLineTrace = false;

	// From the capsule's bottom to the floor, by the capsule's sweep.
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly, Category = CharacterFloor)
	float FloorDist = 0.f;

	// From the capsule's bottom to the floor, by the line, when bLineTrace.
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly, Category = CharacterFloor)
	float LineDist = 0.f;

	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly, Category = CharacterFloor)
	FHitResult HitResult;

	bool IsWalkableFloor() const { return bBlockingHit && bWalkableFloor; }
	float GetDistanceToFloor() const { return bLineTrace ? LineDist : FloorDist; }
	void Clear();
	void SetFromSweep(const FHitResult& InHit, float InSweepFloorDist, bool bIsWalkableFloor);
	// Keeps the sweep's place and times, takes the line's surface.
	void SetFromLineTrace(const FHitResult& InHit, float InSweepFloorDist, float InLineDist, bool bIsWalkableFloor);
};

// The movement of a character, simulated each tick from the pawn's movement input by capsule sweeps
// through the collision scene: walking on floors with acceleration, friction and braking, falling with
// gravity and air control, jumping, landing, sliding along what blocks it and turning toward where it
// accelerates. A character moves only while a controller possesses it, unless
// bRunPhysicsWithNoController is set.
UCLASS()
class ENGINE_API UCharacterMovementComponent : public UPawnMovementComponent
{
	GENERATED_BODY()

public:
	UCharacterMovementComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// While walking, the capsule hovers between these distances above the floor.
	static constexpr float MIN_FLOOR_DIST = 1.9f;
	static constexpr float MAX_FLOOR_DIST = 2.4f;
	// Braking below this speed stops the character.
	static constexpr float BRAKE_TO_STOP_VELOCITY = 10.f;
	// Hits this close to the capsule's rim are edges, not floors.
	static constexpr float SWEEP_EDGE_REJECT_DISTANCE = 0.15f;
	static constexpr float MIN_TICK_TIME = 1e-6f;

	UPROPERTY(Category = "Character Movement: Walking", EditAnywhere, BlueprintReadWrite, meta = (ClampMin = "0", UIMin = "0", ForceUnits = "cm/s"))
	float MaxWalkSpeed = 600.f;

	// The least speed that analog input walks at.
	UPROPERTY(Category = "Character Movement: Walking", EditAnywhere, BlueprintReadWrite, meta = (ClampMin = "0", UIMin = "0", ForceUnits = "cm/s"))
	float MinAnalogWalkSpeed = 0.f;

	// Constant deceleration while walking without input.
	UPROPERTY(Category = "Character Movement: Walking", EditAnywhere, BlueprintReadWrite, meta = (ClampMin = "0", UIMin = "0"))
	float BrakingDecelerationWalking = 2048.f;

	// Friction on the ground: how fast the character can turn, and, times BrakingFrictionFactor, how
	// much it slows when braking.
	UPROPERTY(Category = "Character Movement: Walking", EditAnywhere, BlueprintReadWrite, meta = (ClampMin = "0", UIMin = "0"))
	float GroundFriction = 8.f;

	// The highest step the character walks up.
	UPROPERTY(Category = "Character Movement: Walking", EditAnywhere, BlueprintReadWrite, meta = (ClampMin = "0", UIMin = "0", ForceUnits = "cm"))
	float MaxStepHeight = 45.f;

	UPROPERTY(Category = "Character Movement (General Settings)", EditAnywhere, BlueprintReadWrite, meta = (ClampMin = "0", UIMin = "0"))
	float MaxAcceleration = 2048.f;

	// Scales the friction used while braking.
	UPROPERTY(Category = "Character Movement (General Settings)", EditAnywhere, BlueprintReadWrite, meta = (ClampMin = "0", UIMin = "0"))
	float BrakingFrictionFactor = 2.f;

	// Friction while braking, in place of GroundFriction, when bUseSeparateBrakingFriction is set.
	UPROPERTY(Category = "Character Movement (General Settings)", EditAnywhere, BlueprintReadWrite, meta = (ClampMin = "0", UIMin = "0", EditCondition = "bUseSeparateBrakingFriction"))
	float BrakingFriction = 0.f;

	UPROPERTY(Category = "Character Movement (General Settings)", EditAnywhere, BlueprintReadWrite)
	bool bUseSeparateBrakingFriction = false;

	// Braking is computed in steps no longer than this, so that it comes out alike at any frame rate.
	UPROPERTY(Category = "Character Movement (General Settings)", EditDefaultsOnly, meta = (ClampMin = "0.0166", ClampMax = "0.05", UIMin = "0.0166", UIMax = "0.05"))
	float BrakingSubStepTime = 1.f / 33.f;

	UPROPERTY(Category = "Character Movement (General Settings)", EditAnywhere, BlueprintReadWrite)
	float GravityScale = 1.f;

	// A frame's moves pass the character's transform on to what is attached, and bring its overlaps up to
	// date, once at the end instead of after each move.
	UPROPERTY(Category = "Character Movement (General Settings)", EditAnywhere, BlueprintReadWrite, AdvancedDisplay)
	bool bEnableScopedMovementUpdates = true;

	UPROPERTY(Category = "Character Movement: Jumping / Falling", EditAnywhere, BlueprintReadWrite, meta = (DisplayName = "Jump Z Velocity", ClampMin = "0", UIMin = "0", ForceUnits = "cm/s"))
	float JumpZVelocity = 420.f;

	// The share of full lateral control that a falling character keeps.
	UPROPERTY(Category = "Character Movement: Jumping / Falling", EditAnywhere, BlueprintReadWrite, meta = (ClampMin = "0", UIMin = "0"))
	float AirControl = 0.05f;

	// Air control is multiplied by this while the lateral speed is under AirControlBoostVelocityThreshold.
	UPROPERTY(Category = "Character Movement: Jumping / Falling", EditAnywhere, BlueprintReadWrite, meta = (ClampMin = "0", UIMin = "0"))
	float AirControlBoostMultiplier = 2.f;

	UPROPERTY(Category = "Character Movement: Jumping / Falling", EditAnywhere, BlueprintReadWrite, meta = (ClampMin = "0", UIMin = "0"))
	float AirControlBoostVelocityThreshold = 25.f;

	// Lateral deceleration while falling without input.
	UPROPERTY(Category = "Character Movement: Jumping / Falling", EditAnywhere, BlueprintReadWrite, meta = (ClampMin = "0", UIMin = "0"))
	float BrakingDecelerationFalling = 0.f;

	UPROPERTY(Category = "Character Movement: Jumping / Falling", EditAnywhere, BlueprintReadWrite, meta = (ClampMin = "0", UIMin = "0"))
	float FallingLateralFriction = 0.f;

	// Turns the character toward the direction it accelerates in, at RotationRate.
	UPROPERTY(Category = "Character Movement (Rotation Settings)", EditAnywhere, BlueprintReadWrite)
	bool bOrientRotationToMovement = false;

	// Degrees per second, per axis.
	UPROPERTY(Category = "Character Movement (Rotation Settings)", EditAnywhere, BlueprintReadWrite)
	FRotator RotationRate = FRotator(0.0, 360.0, 0.0);

	// A tick is split into steps no longer than this, at most MaxSimulationIterations of them.
	UPROPERTY(Category = "Character Movement (General Settings)", EditAnywhere, AdvancedDisplay, meta = (ClampMin = "0.0166", ClampMax = "0.50", UIMin = "0.0166", UIMax = "0.50"))
	float MaxSimulationTimeStep = 0.05f;

	UPROPERTY(Category = "Character Movement (General Settings)", EditAnywhere, AdvancedDisplay, meta = (ClampMin = "1", ClampMax = "25", UIMin = "1", UIMax = "25"))
	int32 MaxSimulationIterations = 8;

	// Moves the character even when no controller possesses it.
	UPROPERTY(Category = "Character Movement (General Settings)", EditAnywhere, BlueprintReadWrite, AdvancedDisplay)
	bool bRunPhysicsWithNoController = false;

	UPROPERTY(Category = "Character Movement: MovementMode", BlueprintReadOnly)
	TEnumAsByte<EMovementMode> MovementMode;

	// The mode a character on the ground returns to.
	UPROPERTY(Category = "Character Movement: MovementMode", EditAnywhere, BlueprintReadOnly)
	TEnumAsByte<EMovementMode> DefaultLandMovementMode;

	// What the character stands on, from the last floor test.
	UPROPERTY(Category = "Character Movement: Walking", VisibleInstanceOnly, BlueprintReadOnly)
	FFindFloorResult CurrentFloor;

	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|CharacterMovement")
	ACharacter* GetCharacterOwner() const { return CharacterOwner; }

	// A character with a capsule to move, not being destroyed.
	bool HasValidData() const;

	virtual void SetMovementMode(EMovementMode NewMovementMode, uint8 NewCustomMode = 0);
	void SetDefaultMovementMode();
	// Stops the character and keeps it still: no movement mode.
	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|CharacterMovement")
	virtual void DisableMovement();

	// The steepest floor the character can walk on, in degrees, and the same as the least floor normal Z.
	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|CharacterMovement")
	void SetWalkableFloorAngle(float InWalkableFloorAngle);
	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|CharacterMovement")
	float GetWalkableFloorAngle() const { return WalkableFloorAngle; }
	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|CharacterMovement")
	float GetWalkableFloorZ() const { return WalkableFloorZ; }

	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	float GetMaxSpeed() const override;
	virtual float GetMaxAcceleration() const { return MaxAcceleration; }
	virtual float GetMaxBrakingDeceleration() const;
	// The least speed that analog input walks at in the current mode.
	virtual float GetMinAnalogSpeed() const;
	// The world's gravity times GravityScale.
	float GetGravityZ() const override { return Super::GetGravityZ() * GravityScale; }
	bool IsFalling() const override;
	bool IsMovingOnGround() const override;
	// Walking and falling keep a path's input level, at its full size, as analog input is.
	void RequestPathMove(const FVector& MoveInput) override;
	void SetUpdatedComponent(USceneComponent* NewUpdatedComponent) override;

	// The acceleration the input asked for at the last tick.
	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|CharacterMovement")
	FVector GetCurrentAcceleration() const { return Acceleration; }
	// How far the analog input was pushed at the last tick, 0 to 1.
	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|CharacterMovement")
	float GetAnalogInputModifier() const { return AnalogInputModifier; }

	// Starts a jump: up at JumpZVelocity (or faster, if already rising) and into falling.
	virtual bool DoJump(bool bReplayingMoves = false);
	// Whether the mode lets the character try to jump at all.
	virtual bool CanAttemptJump() const;

	// Velocity toward the acceleration, with friction, up to the speed the input allows; braking without
	// input, or when over that speed.
	virtual void CalcVelocity(float DeltaTime, float Friction, bool bFluid, float BrakingDeceleration);
	virtual void ApplyVelocityBraking(float DeltaTime, float Friction, float BrakingDeceleration);

	// The floor below a capsule at the location: a short downward sweep of a slightly narrower capsule,
	// and a line under the centre when that sweep meets an edge.
	virtual void FindFloor(const FVector& CapsuleLocation, FFindFloorResult& OutFloorResult, bool bCanUseCachedLocation,
		const FHitResult* DownwardSweepResult = nullptr) const;
	virtual void ComputeFloorDist(const FVector& CapsuleLocation, float LineDistance, float SweepDistance, FFindFloorResult& OutFloorResult,
		float SweepRadius, const FHitResult* DownwardSweepResult = nullptr) const;
	virtual bool IsWalkable(const FHitResult& Hit) const;
	virtual bool IsValidLandingSpot(const FVector& CapsuleLocation, const FHitResult& Hit) const;
	// Whether an impact point is far enough inside the capsule's rim to stand on.
	bool IsWithinEdgeTolerance(const FVector& CapsuleLocation, const FVector& TestImpactPoint, const float CapsuleRadius) const;

	float SlideAlongSurface(const FVector& Delta, float Time, const FVector& Normal, FHitResult& Hit, bool bHandleImpact = false) override;
	FVector ComputeSlideVector(const FVector& Delta, const float Time, const FVector& Normal, const FHitResult& Hit) const override;
	void TwoWallAdjust(FVector& Delta, const FHitResult& Hit, const FVector& OldHitNormal) const override;

protected:
	void OnRegister() override;

	// Moves by the input of this tick: the jump, the acceleration, then the simulation.
	virtual void ControlledCharacterMove(const FVector& InputVector, float DeltaSeconds);
	virtual void PerformMovement(float DeltaTime);
	// Runs the current mode's simulation for the time left; a mode change on the way hands over the rest.
	virtual void StartNewPhysics(float DeltaTime, int32 Iterations);
	virtual void PhysWalking(float DeltaTime, int32 Iterations);
	virtual void PhysFalling(float DeltaTime, int32 Iterations);
	virtual void OnMovementModeChanged(EMovementMode PreviousMovementMode, uint8 PreviousCustomMode);
	// The time of the next simulation step.
	float GetSimulationTimeStep(float RemainingTime, int32 Iterations) const;

	// Walking: along the floor, stepping up what is low enough, sliding along what is not.
	virtual void MoveAlongFloor(const FVector& InVelocity, float DeltaSeconds);
	// A horizontal move made parallel to a walkable ramp.
	FVector ComputeGroundMovementDelta(const FVector& Delta, const FHitResult& RampHit, const bool bHitFromLineTrace) const;
	// Keeps the capsule within MIN_FLOOR_DIST and MAX_FLOOR_DIST above the floor.
	virtual void AdjustFloorHeight();
	virtual bool CanStepUp(const FHitResult& Hit) const;
	// Up by the step height, forward, and down onto a walkable floor, if each of the three is clear; else
	// nothing moves.
	virtual bool StepUp(const FVector& Delta, const FHitResult& Hit);
	// Starts falling from the ground with the time that the walk did not use.
	virtual void StartFalling(int32 Iterations, float RemainingTime, float TimeTick, const FVector& Delta, const FVector& SubLoc);
	virtual void ProcessLanded(const FHitResult& Hit, float RemainingTime, int32 Iterations);
	// Whether a falling hit on the capsule's lower edge may still have a floor on top of it.
	virtual bool ShouldCheckForValidLandingSpot(float DeltaTime, const FVector& Delta, const FHitResult& Hit) const;
	// Gravity for the time, up to the terminal speed.
	FVector NewFallVelocity(const FVector& InitialVelocity, const FVector& Gravity, float DeltaTime) const;
	// A falling slide goes no higher than the move that led into it.
	FVector HandleSlopeBoosting(const FVector& SlideResult, const FVector& Delta, const float Time, const FVector& Normal,
		const FHitResult& Hit) const;

	FVector ConstrainInputAcceleration(const FVector& InputAcceleration) const;
	FVector ScaleInputAcceleration(const FVector& InputAcceleration) const;
	float ComputeAnalogInputModifier() const;
	FVector GetFallingLateralAcceleration(float DeltaTime) const;
	void MaintainHorizontalGroundVelocity();
	// Turns toward the acceleration at RotationRate when bOrientRotationToMovement is set.
	virtual void PhysicsRotation(float DeltaTime);
	FRotator GetDeltaRotation(float DeltaTime) const;
	FRotator ComputeOrientToMovementRotation(const FRotator& CurrentRotation, float DeltaTime, FRotator& DeltaRotation) const;

	bool ResolvePenetrationImpl(const FVector& Adjustment, const FHitResult& Hit, const FQuat& NewRotation) override;
	// The character's own sweep settings, for its floor tests.
	void InitCollisionParams(FCollisionQueryParams& OutParams, FCollisionResponseParams& OutResponseParam) const;

	UPROPERTY(Transient)
	ACharacter* CharacterOwner = nullptr;

	// World acceleration from the input, in the plane while walking or falling.
	UPROPERTY()
	FVector Acceleration;

	UPROPERTY()
	float AnalogInputModifier = 0.f;

	// Not set directly: SetWalkableFloorAngle keeps the two in step.
	UPROPERTY(Category = "Character Movement: Walking", EditAnywhere, meta = (ClampMin = "0.0", ClampMax = "90.0", UIMin = "0.0", UIMax = "90.0", ForceUnits = "degrees"))
	float WalkableFloorAngle = 44.765f;

	UPROPERTY(Category = "Character Movement: Walking", VisibleAnywhere)
	float WalkableFloorZ = 0.71f;

	// The last move placed the character rather than moving it, so its velocity is not taken from it.
	bool bJustTeleported = false;
	// Falling steps cut at the top of a jump within one tick.
	int32 NumJumpApexAttempts = 0;

private:
	// The event log's record of a change in how the character moves, where it stands.
	void RecordMovement(const TCHAR* What) const;
	bool bRecordedMovingOnGround = false;
};
