/*
 * Moves a character's capsule from the pending input, by sweeps along the floor on the ground and
 * under gravity in the air. TickComponent takes the input, lets a jump change the mode, derives
 * Acceleration and calls PerformMovement, where StartNewPhysics picks PhysWalking or PhysFalling
 * by mode. Both cut the tick into steps, and on a change of mode they pass the unused time and the
 * iteration count back to StartNewPhysics. Velocity, CurrentFloor and bJustTeleported carry
 * results from step to step, so the order of floor test, height adjustment and velocity update
 * matters.
 */
#include "GameFramework/CharacterMovementComponent.h"
#include "Headless/GameEventLog.h"
#include "CollisionQueryParams.h"
#include "Components/CapsuleComponent.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/Controller.h"
#include "OverlapEventQueue.h"

namespace
{
	// The default physics volume's terminal speed.
	constexpr float TerminalVelocity = 4000.f;
	// A tick cuts at most this many falling steps at the top of a jump.
	constexpr int32 MaxJumpApexAttemptsPerSimulation = 2;
	// A step up that does not end at least this much higher is no step: the walk slides instead.
	constexpr double MinStepUpRise = 0.1;
}

void FFindFloorResult::Clear()
{
	*this = FFindFloorResult();
}

void FFindFloorResult::SetFromSweep(const FHitResult& InHit, float InSweepFloorDist, bool bIsWalkableFloor)
{
	// A sweep that starts inside something is not a valid blocking hit, so this is false while
	// HitResult.bStartPenetrating stays true. PhysWalking and ComputeFloorDist use that pair to
	// tell being inside something from having nothing below.
	bBlockingHit = InHit.IsValidBlockingHit();
	bWalkableFloor = bIsWalkableFloor;
	bLineTrace = false;
	FloorDist = InSweepFloorDist;
	LineDist = 0.f;
	HitResult = InHit;
}

void FFindFloorResult::SetFromLineTrace(const FHitResult& InHit, float InSweepFloorDist, float InLineDist, bool bIsWalkableFloor)
{
	if (!HitResult.bBlockingHit || !InHit.bBlockingHit)
	{
		return;
	}
	// The line supplies the surface, such as its normal, while time, positions and trace ends stay
	// those of the sweep, because they say where the capsule itself makes contact.
	const FHitResult SweepHit(HitResult);
	HitResult = InHit;
	HitResult.Time = SweepHit.Time;
	HitResult.ImpactPoint = SweepHit.ImpactPoint;
	HitResult.Location = SweepHit.Location;
	HitResult.TraceStart = SweepHit.TraceStart;
	HitResult.TraceEnd = SweepHit.TraceEnd;
	bLineTrace = true;
	FloorDist = InSweepFloorDist;
	LineDist = InLineDist;
	bWalkableFloor = bIsWalkableFloor;
}

UCharacterMovementComponent::UCharacterMovementComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, MovementMode(MOVE_None)
	, DefaultLandMovementMode(MOVE_Walking)
{
	SetWalkableFloorAngle(WalkableFloorAngle);
}

bool UCharacterMovementComponent::HasValidData() const
{
	// Much of the simulation dereferences these pointers without further tests. The check is
	// repeated after moves and after Landed, since code called from there may destroy the
	// character.
	return UpdatedComponent && UpdatedPrimitive && IsValid(CharacterOwner) && !CharacterOwner->IsActorBeingDestroyed() &&
		CharacterOwner->GetCapsuleComponent();
}

void UCharacterMovementComponent::SetWalkableFloorAngle(float InWalkableFloorAngle)
{
	WalkableFloorAngle = FMath::Clamp(InWalkableFloorAngle, 0.f, 90.f);
	// The cosine is the least normal Z a floor may have. An angle of 45 degrees gives about 0.707,
	// so a slope of 30 degrees (0.866) can be walked and one of 60 (0.5) cannot.
	WalkableFloorZ = FMath::Cos(FMath::DegreesToRadians(WalkableFloorAngle));
}

namespace
{
	const FName NAME_MovementRecord(TEXT("Movement"));
}

// Only changes are recorded (starting and stopping, jumps and landings), so a long walk costs two records.
void UCharacterMovementComponent::RecordMovement(const TCHAR* What) const
{
	const UWorld* World = GetWorld();
	if (!CharacterOwner || !UpdatedComponent || !FGameEventLog::IsRecording(World, NAME_MovementRecord))
	{
		return;
	}
	const FVector Location = UpdatedComponent->GetComponentLocation();
	FGameEventLog::Record(World, NAME_MovementRecord, CharacterOwner, What, &Location);
}

void UCharacterMovementComponent::SetMovementMode(EMovementMode NewMovementMode, uint8 NewCustomMode)
{
	(void)NewCustomMode;
	// Setting the current mode again is no change: no callback runs, and the floor is not searched
	// again.
	if (NewMovementMode < MOVE_None || NewMovementMode >= MOVE_MAX || NewMovementMode == MovementMode)
	{
		return;
	}
	const EMovementMode PreviousMovementMode = MovementMode;
	MovementMode = NewMovementMode;
	if (PreviousMovementMode == MOVE_Falling && IsMovingOnGround())
	{
		RecordMovement(TEXT("Land"));
	}
	// Called after MovementMode is assigned, because the handler asks IsMovingOnGround about the
	// new mode.
	OnMovementModeChanged(PreviousMovementMode, 0);
}

void UCharacterMovementComponent::SetDefaultMovementMode()
{
	SetMovementMode(DefaultLandMovementMode);
}

void UCharacterMovementComponent::DisableMovement()
{
	SetMovementMode(MOVE_None);
}

void UCharacterMovementComponent::OnMovementModeChanged(EMovementMode PreviousMovementMode, uint8 PreviousCustomMode)
{
	if (IsMovingOnGround())
	{
		// Walking keeps to the plane, on a floor found at once.
		Velocity.Z = 0.0;
		// An unregistered component gets no floor here. PhysWalking then finds one at the end of
		// its first step.
		if (HasValidData() && UpdatedComponent->IsRegistered())
		{
			FindFloor(UpdatedComponent->GetComponentLocation(), CurrentFloor, false);
			AdjustFloorHeight();
		}
	}
	else
	{
		CurrentFloor.Clear();
		if (MovementMode == MOVE_None)
		{
			Velocity = FVector::ZeroVector;
			if (CharacterOwner)
			{
				// The mode is already MOVE_None, so IsFalling is false and the reset clears the
				// jump count as well.
				CharacterOwner->ResetJumpState();
			}
		}
	}
	if (CharacterOwner)
	{
		// The character is told last, when velocity and floor already fit the new mode.
		CharacterOwner->OnMovementModeChanged(PreviousMovementMode, PreviousCustomMode);
	}
}

float UCharacterMovementComponent::GetMaxSpeed() const
{
	switch (MovementMode)
	{
	case MOVE_Walking:
	case MOVE_NavWalking:
	case MOVE_Falling:
		return MaxWalkSpeed;
	default:
		return 0.f;
	}
}

float UCharacterMovementComponent::GetMaxBrakingDeceleration() const
{
	switch (MovementMode)
	{
	case MOVE_Walking:
	case MOVE_NavWalking:
		return BrakingDecelerationWalking;
	case MOVE_Falling:
		return BrakingDecelerationFalling;
	default:
		return 0.f;
	}
}

float UCharacterMovementComponent::GetMinAnalogSpeed() const
{
	return MovementMode == MOVE_Walking || MovementMode == MOVE_NavWalking || MovementMode == MOVE_Falling ? MinAnalogWalkSpeed : 0.f;
}

void UCharacterMovementComponent::RequestPathMove(const FVector& MoveInput)
{
	FVector AdjustedMoveInput = MoveInput;
	if (MoveInput.Z != 0.0 && (IsMovingOnGround() || IsFalling()))
	{
		// Laid into the plane at full length, so a climbing path is not walked more slowly: (3, 0,
		// 4) has length 5 and becomes (5, 0, 0). Input straight up or down becomes zero.
		AdjustedMoveInput = MoveInput.GetSafeNormal2D() * MoveInput.Size();
	}
	Super::RequestPathMove(AdjustedMoveInput);
}

bool UCharacterMovementComponent::IsFalling() const
{
	return MovementMode == MOVE_Falling && UpdatedComponent;
}

bool UCharacterMovementComponent::IsMovingOnGround() const
{
	return (MovementMode == MOVE_Walking || MovementMode == MOVE_NavWalking) && UpdatedComponent;
}

void UCharacterMovementComponent::SetUpdatedComponent(USceneComponent* NewUpdatedComponent)
{
	Super::SetUpdatedComponent(NewUpdatedComponent);
	// A pawn that is not an ACharacter leaves this null, so HasValidData fails and the tick moves
	// nothing.
	CharacterOwner = Cast<ACharacter>(PawnOwner);
}

void UCharacterMovementComponent::OnRegister()
{
	Super::OnRegister();
	if (MovementMode == MOVE_None)
	{
		SetDefaultMovementMode();
	}
}

void UCharacterMovementComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	// Taken every tick, moving or not, so that input never piles up.
	const FVector InputVector = ConsumeInputVector();
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (!HasValidData() || !UpdatedComponent->IsRegistered() || DeltaTime < MIN_TICK_TIME)
	{
		return;
	}
	const AController* Controller = CharacterOwner->GetController();
	// A controller that is not local means no simulation here, though the input has been consumed
	// by then. Without a controller, bRunPhysicsWithNoController decides.
	if ((Controller && Controller->IsLocalController()) || (!Controller && bRunPhysicsWithNoController))
	{
		ControlledCharacterMove(InputVector, DeltaTime);
	}
}

void UCharacterMovementComponent::ControlledCharacterMove(const FVector& InputVector, float DeltaSeconds)
{
	// The jump first, so that the acceleration follows the mode it leaves the character in.
	CharacterOwner->CheckJumpInput(DeltaSeconds);
	// The vertical part is dropped before the length is clamped to 1. Input (3, 4, 0) becomes
	// (0.6, 0.8, 0) times the maximum acceleration, while input shorter than 1 keeps its share.
	// The analog modifier is read back from this result, so it has to come after.
	Acceleration = ScaleInputAcceleration(ConstrainInputAcceleration(InputVector));
	AnalogInputModifier = ComputeAnalogInputModifier();
	PerformMovement(DeltaSeconds);
}

void UCharacterMovementComponent::PerformMovement(float DeltaTime)
{
	if (!HasValidData() || MovementMode == MOVE_None)
	{
		return;
	}
	// Overlap events of the whole tick's moves go out once the character stands where it ends.
	FScopedOverlapDispatch OverlapDispatch(GetWorld());
	{
		// The block closes this scope before the component velocity is updated, so moves that were
		// deferred are committed by then. The overlap dispatch was opened outside it and therefore
		// ends later.
		FScopedMovementUpdate ScopedMovementUpdate(UpdatedComponent,
			bEnableScopedMovementUpdates ? EScopedUpdate::DeferredUpdates : EScopedUpdate::ImmediateUpdates);
		NumJumpApexAttempts = 0;
		CharacterOwner->ClearJumpInput(DeltaTime);
		StartNewPhysics(DeltaTime, 0);
		if (!HasValidData())
		{
			return;
		}
		PhysicsRotation(DeltaTime);
	}
	UpdateComponentVelocity();
	const bool bMovingNow = IsMovingOnGround() && !Velocity.IsNearlyZero();
	// Compared with the state last recorded, so steady walking writes nothing. Being in the air
	// counts as not moving on the ground, so a jump out of a walk is followed by a "Stop".
	if (bMovingNow != bRecordedMovingOnGround)
	{
		bRecordedMovingOnGround = bMovingNow;
		RecordMovement(bMovingNow ? TEXT("Start walking") : TEXT("Stop"));
	}
}

void UCharacterMovementComponent::StartNewPhysics(float DeltaTime, int32 Iterations)
{
	// This is where the recursion ends. PhysWalking and PhysFalling call back with the time left
	// and the iterations already used, so a tick that keeps switching between floor and air still
	// runs out of one or the other.
	if (DeltaTime < MIN_TICK_TIME || Iterations >= MaxSimulationIterations || !HasValidData())
	{
		return;
	}
	switch (MovementMode)
	{
	case MOVE_Walking:
	case MOVE_NavWalking:
		PhysWalking(DeltaTime, Iterations);
		break;
	case MOVE_Falling:
		PhysFalling(DeltaTime, Iterations);
		break;
	default:
		// Swimming, flying and custom modes are not simulated: the character stays where it is.
		break;
	}
}

float UCharacterMovementComponent::GetSimulationTimeStep(float RemainingTime, int32 Iterations) const
{
	if (RemainingTime > MaxSimulationTimeStep && Iterations < MaxSimulationIterations)
	{
		// Halving avoids a short last step: with a maximum of 0.05, a remaining 0.08 is cut into
		// 0.04 and 0.04 rather than 0.05 and 0.03. Once the iteration limit is reached, the step
		// takes all the time that is left.
		RemainingTime = FMath::Min(MaxSimulationTimeStep, RemainingTime * 0.5f);
	}
	return FMath::Max(MIN_TICK_TIME, RemainingTime);
}

FVector UCharacterMovementComponent::ConstrainInputAcceleration(const FVector& InputAcceleration) const
{
	if (InputAcceleration.Z != 0.0 && (IsMovingOnGround() || IsFalling()))
	{
		// Dropping Z shortens the input here, unlike in RequestPathMove: (0.6, 0, 0.8) pushes with
		// 0.6.
		return FVector(InputAcceleration.X, InputAcceleration.Y, 0.0);
	}
	return InputAcceleration;
}

FVector UCharacterMovementComponent::ScaleInputAcceleration(const FVector& InputAcceleration) const
{
	return InputAcceleration.GetClampedToMaxSize(1.0) * static_cast<double>(GetMaxAcceleration());
}

float UCharacterMovementComponent::ComputeAnalogInputModifier() const
{
	const float MaxAccel = GetMaxAcceleration();
	if (Acceleration.SizeSquared() > 0.0 && MaxAccel > UE_SMALL_NUMBER)
	{
		return FMath::Clamp(static_cast<float>(Acceleration.Size()) / MaxAccel, 0.f, 1.f);
	}
	return 0.f;
}

void UCharacterMovementComponent::MaintainHorizontalGroundVelocity()
{
	Velocity.Z = 0.0;
}

void UCharacterMovementComponent::CalcVelocity(float DeltaTime, float Friction, bool bFluid, float BrakingDeceleration)
{
	(void)bFluid;
	if (!HasValidData() || DeltaTime < MIN_TICK_TIME)
	{
		return;
	}
	Friction = FMath::Max(0.f, Friction);
	// Analog input walks slower, but never below the least analog speed.
	const float MaxInputSpeed = FMath::Max(GetMaxSpeed() * AnalogInputModifier, GetMinAnalogSpeed());
	const bool bZeroAcceleration = Acceleration.IsZero();
	// The limit is the speed the input asks for. With a walk speed of 600, easing the input from 1
	// to 0.5 lowers it to 300, and the character brakes even though it still accelerates.
	const bool bVelocityOverMax = IsExceedingMaxSpeed(MaxInputSpeed);

	if (bZeroAcceleration || bVelocityOverMax)
	{
		const FVector OldVelocity = Velocity;
		ApplyVelocityBraking(DeltaTime, bUseSeparateBrakingFriction ? BrakingFriction : Friction, BrakingDeceleration);
		// Braking toward the maximum does not take the character below it while it still pushes on.
		if (bVelocityOverMax && Velocity.SizeSquared() < FMath::Square(static_cast<double>(MaxInputSpeed)) && (Acceleration | OldVelocity) > 0.0)
		{
			// With a limit of 300, a speed of 320 braked to 290 is put back to 300 along the old
			// direction, provided the acceleration does not oppose the motion.
			Velocity = OldVelocity.GetSafeNormal() * static_cast<double>(MaxInputSpeed);
		}
	}
	else
	{
		// Friction turns the velocity toward the acceleration.
		const FVector AccelDir = Acceleration.GetSafeNormal();
		const double VelSize = Velocity.Size();
		// Blends the velocity toward the same speed along the acceleration. With velocity (600,
		// 0), acceleration along Y, friction 8 and 0.025 s the share is 0.2, which gives (480,
		// 120). The share is capped at 1, since more would overshoot the new direction.
		Velocity = Velocity - (Velocity - AccelDir * VelSize) * FMath::Min(static_cast<double>(DeltaTime * Friction), 1.0);
	}

	if (!bZeroAcceleration)
	{
		// A speed still above the limit after braking becomes the cap itself: acceleration may
		// turn it but not raise it.
		const double NewMaxInputSpeed = IsExceedingMaxSpeed(MaxInputSpeed) ? Velocity.Size() : static_cast<double>(MaxInputSpeed);
		Velocity += Acceleration * static_cast<double>(DeltaTime);
		Velocity = Velocity.GetClampedToMaxSize(NewMaxInputSpeed);
	}
}

void UCharacterMovementComponent::ApplyVelocityBraking(float DeltaTime, float Friction, float BrakingDeceleration)
{
	if (Velocity.IsZero() || !HasValidData() || DeltaTime < MIN_TICK_TIME)
	{
		return;
	}
	Friction = FMath::Max(0.f, Friction * FMath::Max(0.f, BrakingFrictionFactor));
	BrakingDeceleration = FMath::Max(0.f, BrakingDeceleration);
	const bool bZeroFriction = Friction == 0.f;
	const bool bZeroBraking = BrakingDeceleration == 0.f;
	if (bZeroFriction && bZeroBraking)
	{
		// With neither friction nor deceleration there is nothing to slow the character, so it
		// coasts.
		return;
	}
	const FVector OldVelocity = Velocity;
	// Friction decays the speed, so it is stepped finely enough to come out alike at low frame rates;
	// constant deceleration alone needs one step.
	float RemainingTime = DeltaTime;
	const float MaxTimeStep = FMath::Clamp(BrakingSubStepTime, 1.f / 75.f, 1.f / 20.f);
	// The deceleration opposes the direction at the start and stays fixed through the substeps.
	// Past standstill it would drive the character backward, which the test in the loop catches.
	const FVector RevAccel = bZeroBraking ? FVector::ZeroVector : Velocity.GetSafeNormal() * -static_cast<double>(BrakingDeceleration);
	while (RemainingTime >= MIN_TICK_TIME)
	{
		// With a largest substep of 1/30 s, a tick of 0.05 s is cut into two of 0.025 s. The clamp
		// above keeps the substep positive even when BrakingSubStepTime is 0, so the loop ends.
		const float Dt = RemainingTime > MaxTimeStep && !bZeroFriction ? FMath::Min(MaxTimeStep, RemainingTime * 0.5f) : RemainingTime;
		RemainingTime -= Dt;
		Velocity = Velocity + (Velocity * -static_cast<double>(Friction) + RevAccel) * static_cast<double>(Dt);
		// Braking stops; it never turns the character round.
		if ((Velocity | OldVelocity) <= 0.0)
		{
			Velocity = FVector::ZeroVector;
			return;
		}
	}
	const double SpeedSquared = Velocity.SizeSquared();
	// Real deceleration snaps a low speed to rest at BRAKE_TO_STOP_VELOCITY. Friction alone has to
	// fade to the much smaller bound, so that a glide is not cut off early.
	if (SpeedSquared <= UE_KINDA_SMALL_NUMBER || (!bZeroBraking && SpeedSquared <= FMath::Square(static_cast<double>(BRAKE_TO_STOP_VELOCITY))))
	{
		Velocity = FVector::ZeroVector;
	}
}

void UCharacterMovementComponent::PhysWalking(float DeltaTime, int32 Iterations)
{
	// With query collision off no floor could be found, so walking does nothing instead of turning
	// into a fall.
	if (DeltaTime < MIN_TICK_TIME || !HasValidData() || !UpdatedPrimitive->IsQueryCollisionEnabled())
	{
		return;
	}
	bJustTeleported = false;
	float RemainingTime = DeltaTime;
	while (RemainingTime >= MIN_TICK_TIME && Iterations < MaxSimulationIterations && HasValidData())
	{
		++Iterations;
		bJustTeleported = false;
		const float TimeTick = GetSimulationTimeStep(RemainingTime, Iterations);
		RemainingTime -= TimeTick;
		const FVector OldLocation = UpdatedComponent->GetComponentLocation();

		MaintainHorizontalGroundVelocity();
		Acceleration.Z = 0.0;
		CalcVelocity(TimeTick, GroundFriction, false, GetMaxBrakingDeceleration());

		const FVector MoveVelocity = Velocity;
		const FVector Delta = MoveVelocity * static_cast<double>(TimeTick);
		const bool bZeroDelta = Delta.IsNearlyZero();
		if (bZeroDelta)
		{
			// Standing still needs no more steps in this tick, but the floor is still tested
			// below, so a floor that has gone makes the character fall.
			RemainingTime = 0.f;
		}
		else
		{
			MoveAlongFloor(MoveVelocity, TimeTick);
			if (!HasValidData())
			{
				return;
			}
			if (IsFalling())
			{
				// Something on the way made it jump or fall: the rest of the time is the fall's.
				const double DesiredDist = Delta.Size();
				if (DesiredDist > UE_KINDA_SMALL_NUMBER)
				{
					const double ActualDist = (UpdatedComponent->GetComponentLocation() - OldLocation).Size2D();
					// The share of the step not travelled is given back: 4 of 10 units moved in a
					// step of 0.02 s returns 0.012 s. The distance is measured horizontally, as
					// Delta is.
					RemainingTime += TimeTick * static_cast<float>(1.0 - FMath::Min(1.0, ActualDist / DesiredDist));
				}
				StartNewPhysics(RemainingTime, Iterations);
				return;
			}
		}

		// Tested after the move, so the next step's MoveAlongFloor starts with the floor under the
		// new position.
		FindFloor(UpdatedComponent->GetComponentLocation(), CurrentFloor, bZeroDelta);
		if (CurrentFloor.IsWalkableFloor())
		{
			AdjustFloorHeight();
		}
		else if (CurrentFloor.HitResult.bStartPenetrating && RemainingTime <= 0.f)
		{
			// The floor test started inside something: out of it, rather than down into it.
			FHitResult Hit(CurrentFloor.HitResult);
			Hit.TraceEnd = Hit.TraceStart + FVector(0.0, 0.0, MAX_FLOOR_DIST);
			// A push that succeeds sets bJustTeleported, which keeps it out of the velocity
			// computed below.
			ResolvePenetration(GetPenetrationAdjustment(Hit), Hit, UpdatedComponent->GetComponentQuat());
		}

		// Starting inside something does not count as having left the floor, so the character goes
		// on walking rather than falling into it.
		if (!CurrentFloor.IsWalkableFloor() && !CurrentFloor.HitResult.bStartPenetrating)
		{
			// Off the floor: characters walk off ledges and fall.
			StartFalling(Iterations, RemainingTime, TimeTick, Delta, OldLocation);
			return;
		}

		// After a push out the distance says nothing about speed: 10 units in 0.01 s would read as
		// 1000 units per second.
		if (IsMovingOnGround() && !bJustTeleported && TimeTick >= MIN_TICK_TIME)
		{
			// The velocity is what the move made of it: along a wall, only the slide.
			Velocity = (UpdatedComponent->GetComponentLocation() - OldLocation) / static_cast<double>(TimeTick);
			MaintainHorizontalGroundVelocity();
		}

		// Stuck now is stuck for the rest of the tick.
		if (UpdatedComponent->GetComponentLocation() == OldLocation)
		{
			break;
		}
	}
	if (IsMovingOnGround())
	{
		MaintainHorizontalGroundVelocity();
	}
}

void UCharacterMovementComponent::MoveAlongFloor(const FVector& InVelocity, float DeltaSeconds)
{
	// Without a walkable floor nothing moves here; PhysWalking goes on to its floor test, which
	// finds one or starts the fall.
	if (!CurrentFloor.IsWalkableFloor())
	{
		return;
	}
	const FVector Delta = FVector(InVelocity.X, InVelocity.Y, 0.0) * static_cast<double>(DeltaSeconds);
	FHitResult Hit(1.f);
	FVector RampVector = ComputeGroundMovementDelta(Delta, CurrentFloor.HitResult, CurrentFloor.bLineTrace);
	SafeMoveUpdatedComponent(RampVector, UpdatedComponent->GetComponentQuat(), true, Hit);
	if (Hit.bStartPenetrating)
	{
		// Still inside something after the move, so the whole horizontal move is tried as a slide
		// along the reported normal.
		SlideAlongSurface(Delta, 1.f, Hit.Normal, Hit, true);
		return;
	}
	if (!Hit.IsValidBlockingHit())
	{
		return;
	}
	float PercentTimeApplied = Hit.Time;
	if (Hit.Time > 0.f && Hit.Normal.Z > UE_KINDA_SMALL_NUMBER && IsWalkable(Hit))
	{
		// Onto another walkable ramp.
		const float InitialPercentRemaining = 1.f - PercentTimeApplied;
		RampVector = ComputeGroundMovementDelta(Delta * static_cast<double>(InitialPercentRemaining), Hit, false);
		SafeMoveUpdatedComponent(RampVector, UpdatedComponent->GetComponentQuat(), true, Hit);
		// Adds the second move's share of what the first left: a hit at 0.4, then one halfway
		// through the remaining 0.6, gives 0.7, and 0.3 is left for the step or slide. If the
		// second move meets nothing, Hit no longer blocks and the method ends.
		PercentTimeApplied = FMath::Clamp(PercentTimeApplied + Hit.Time * InitialPercentRemaining, 0.f, 1.f);
	}
	// A step up is tried first because a slide would turn the character along the face of a stair.
	// StepUp moves nothing when it returns false, so the slide starts from the same place.
	if (Hit.IsValidBlockingHit() && !StepUp(Delta * static_cast<double>(1.f - PercentTimeApplied), Hit))
	{
		SlideAlongSurface(Delta, 1.f - PercentTimeApplied, Hit.Normal, Hit, true);
	}
}

FVector UCharacterMovementComponent::ComputeGroundMovementDelta(const FVector& Delta, const FHitResult& RampHit,
	const bool bHitFromLineTrace) const
{
	const FVector FloorNormal = RampHit.ImpactNormal;
	const FVector ContactNormal = RampHit.Normal;
	// Flat floors need no change. A normal from the line trace is left out because it belongs to
	// the surface under the centre, not to the one the capsule touches.
	if (FloorNormal.Z < 1.0 - UE_KINDA_SMALL_NUMBER && FloorNormal.Z > UE_KINDA_SMALL_NUMBER && ContactNormal.Z > UE_KINDA_SMALL_NUMBER &&
		!bHitFromLineTrace && IsWalkable(RampHit))
	{
		// The horizontal move projected onto the ramp, keeping its horizontal part.
		const double FloorDotDelta = FloorNormal | Delta;
		// With normal (-0.6, 0, 0.8) and Delta (10, 0, 0) the dot product is -6, so Z is 7.5. The
		// path is 12.5 long for 10 across: horizontal speed is the same uphill and on the level.
		return FVector(Delta.X, Delta.Y, -FloorDotDelta / FloorNormal.Z);
	}
	return Delta;
}

void UCharacterMovementComponent::AdjustFloorHeight()
{
	if (!CurrentFloor.IsWalkableFloor() || !HasValidData())
	{
		return;
	}
	float OldFloorDist = CurrentFloor.FloorDist;
	if (CurrentFloor.bLineTrace)
	{
		// Lifting by the line here would climb the edge that the sweep met.
		if (OldFloorDist < MIN_FLOOR_DIST && CurrentFloor.LineDist >= MIN_FLOOR_DIST)
		{
			return;
		}
		// The sweep touched an edge, so the gap that counts is the one the line measured under the
		// centre.
		OldFloorDist = CurrentFloor.LineDist;
	}
	// The capsule hovers within this band so that its sweeps do not start in contact with the
	// floor. Outside it, the height goes to the middle: for a band of 2 to 3, a gap of 1 is raised
	// by 1.5 and a gap of 4 lowered by 1.5.
	if (OldFloorDist >= MIN_FLOOR_DIST && OldFloorDist <= MAX_FLOOR_DIST)
	{
		return;
	}
	const double InitialZ = UpdatedComponent->GetComponentLocation().Z;
	const float AvgFloorDist = (MIN_FLOOR_DIST + MAX_FLOOR_DIST) * 0.5f;
	const float MoveDist = AvgFloorDist - OldFloorDist;
	FHitResult AdjustHit(1.f);
	SafeMoveUpdatedComponent(FVector(0.0, 0.0, MoveDist), UpdatedComponent->GetComponentQuat(), true, AdjustHit);
	const double CurrentZ = UpdatedComponent->GetComponentLocation().Z;
	// FloorDist must match where the capsule really stopped: the full move when nothing blocked
	// it, the rise achieved when something above did, or the height above the contact when it met
	// ground on the way down. In the last case a walkable contact becomes the new floor.
	if (!AdjustHit.IsValidBlockingHit())
	{
		CurrentFloor.FloorDist += MoveDist;
	}
	else if (MoveDist > 0.f)
	{
		CurrentFloor.FloorDist += static_cast<float>(CurrentZ - InitialZ);
	}
	else
	{
		CurrentFloor.FloorDist = static_cast<float>(CurrentZ - AdjustHit.Location.Z);
		if (IsWalkable(AdjustHit))
		{
			CurrentFloor.SetFromSweep(AdjustHit, CurrentFloor.FloorDist, true);
		}
	}
	// Coming out of the floor is no walking: the velocity is not taken from it.
	bJustTeleported |= OldFloorDist < 0.f;
}

bool UCharacterMovementComponent::CanStepUp(const FHitResult& Hit) const
{
	if (!Hit.IsValidBlockingHit() || !HasValidData() || MovementMode == MOVE_Falling)
	{
		return false;
	}
	// Characters do not climb onto pawns.
	const AActor* HitActor = Hit.GetActor();
	// A hit without an actor can still be stepped on.
	return !HitActor || !HitActor->IsA(APawn::StaticClass());
}

bool UCharacterMovementComponent::StepUp(const FVector& Delta, const FHitResult& InHit)
{
	if (!CanStepUp(InHit) || MaxStepHeight <= 0.f || Delta.IsNearlyZero())
	{
		return false;
	}
	const FVector OldLocation = UpdatedComponent->GetComponentLocation();
	float PawnRadius = 0.f;
	float PawnHalfHeight = 0.f;
	CharacterOwner->GetCapsuleComponent()->GetScaledCapsuleSize(PawnRadius, PawnHalfHeight);

	// Only what meets the lower hemisphere, above the floor, is a step.
	const double InitialImpactZ = InHit.ImpactPoint.Z;
	// For a capsule of radius 34 and half-height 88 the bound lies 54 above the centre, where the
	// upper cap begins.
	if (InitialImpactZ > OldLocation.Z + (PawnHalfHeight - PawnRadius))
	{
		return false;
	}
	float StepTravelUpHeight = MaxStepHeight;
	float StepTravelDownHeight = StepTravelUpHeight;
	double PawnInitialFloorBaseZ = OldLocation.Z - PawnHalfHeight;
	double PawnFloorPointZ = PawnInitialFloorBaseZ;
	if (IsMovingOnGround() && CurrentFloor.IsWalkableFloor())
	{
		// The character hovers over its floor: the step height counts from the floor itself.
		const float FloorDist = FMath::Max(0.f, CurrentFloor.GetDistanceToFloor());
		// A gap of 2 with a step height of 45 leaves 43 of travel upward, so hovering does not let
		// the character climb higher.
		PawnInitialFloorBaseZ -= FloorDist;
		StepTravelUpHeight = FMath::Max(StepTravelUpHeight - FloorDist, 0.f);
		// The way down is longer than the way up, so the sweep can reach ground slightly below the
		// start as well.
		StepTravelDownHeight = MaxStepHeight + MAX_FLOOR_DIST * 2.f;
		const bool bHitVerticalFace = !IsWithinEdgeTolerance(InHit.Location, InHit.ImpactPoint, PawnRadius);
		PawnFloorPointZ =
			!CurrentFloor.bLineTrace && !bHitVerticalFace ? CurrentFloor.HitResult.ImpactPoint.Z : PawnFloorPointZ - CurrentFloor.FloorDist;
	}
	// An obstacle that ends at or below the floor's own height is no step.
	if (InitialImpactZ <= PawnInitialFloorBaseZ)
	{
		return false;
	}

	// The three legs are tried by queries first, so that nothing moves unless the whole step can be made.
	const UWorld* World = GetWorld();
	FCollisionQueryParams Params(NAME_None, false, CharacterOwner);
	FCollisionResponseParams ResponseParam;
	InitCollisionParams(Params, ResponseParam);
	const ECollisionChannel Channel = UpdatedPrimitive->GetCollisionObjectType();
	const FCollisionShape Shape = UpdatedPrimitive->GetCollisionShape();
	const FQuat Rotation = UpdatedComponent->GetComponentQuat();
	const auto Sweep = [&](const FVector& From, const FVector& To, FHitResult& OutHit)
	{ return World->SweepSingleByChannel(OutHit, From, To, Rotation, Channel, Shape, Params, ResponseParam); };

	FHitResult UpHit;
	const FVector UpEnd = OldLocation + FVector(0.0, 0.0, StepTravelUpHeight);
	// A low ceiling does not end the attempt: the capsule goes up as far as UpHit allows and tries
	// to go forward from there.
	if (Sweep(OldLocation, UpEnd, UpHit) && UpHit.bStartPenetrating)
	{
		return false;
	}
	const FVector UpLocation = UpHit.bBlockingHit ? UpHit.Location : UpEnd;
	FHitResult ForwardHit;
	// Some way forward must be open at the raised height. If the sweep is blocked at once, the
	// obstacle is higher than the step.
	if (Sweep(UpLocation, UpLocation + Delta, ForwardHit) && (ForwardHit.bStartPenetrating || ForwardHit.Time <= 0.f))
	{
		return false;
	}
	const FVector ForwardLocation = ForwardHit.bBlockingHit ? ForwardHit.Location : UpLocation + Delta;
	FHitResult DownHit;
	if (!Sweep(ForwardLocation, ForwardLocation - FVector(0.0, 0.0, StepTravelDownHeight), DownHit) || DownHit.bStartPenetrating)
	{
		return false;
	}
	const double DeltaZ = DownHit.ImpactPoint.Z - PawnFloorPointZ;
	// The rise is measured from the floor, not from the capsule. With a step height of 45, a top
	// at 30 is taken, while one at 50 is too high and one at 0.05 too low. The top must also be
	// walkable, touched away from the capsule's rim, and not a pawn.
	if (DeltaZ > MaxStepHeight || DeltaZ < MinStepUpRise || !IsWalkable(DownHit) ||
		!IsWithinEdgeTolerance(DownHit.Location, DownHit.ImpactPoint, PawnRadius) || !CanStepUp(DownHit))
	{
		return false;
	}

	FHitResult Hit(1.f);
	// The same three legs, now moved for real with sweeps. The second and third are aimed from
	// where the component actually is, so a leg that stops short does not shift the later targets.
	MoveUpdatedComponent(UpLocation - OldLocation, Rotation, true, &Hit);
	MoveUpdatedComponent(ForwardLocation - UpdatedComponent->GetComponentLocation(), Rotation, true, &Hit);
	MoveUpdatedComponent(FVector(0.0, 0.0, DownHit.Location.Z - UpdatedComponent->GetComponentLocation().Z), Rotation, true, &Hit);
	return true;
}

void UCharacterMovementComponent::StartFalling(int32 Iterations, float RemainingTime, float TimeTick, const FVector& Delta, const FVector& SubLoc)
{
	const double DesiredDist = Delta.Size();
	const double ActualDist = (UpdatedComponent->GetComponentLocation() - SubLoc).Size2D();
	// As in PhysWalking, the part of the step not travelled goes to the fall. A move too small to
	// divide by gives the fall no time in this tick.
	RemainingTime = DesiredDist < UE_KINDA_SMALL_NUMBER
		? 0.f
		: RemainingTime + TimeTick * static_cast<float>(1.0 - FMath::Min(1.0, ActualDist / DesiredDist));
	// The move itself may already have changed the mode, and that change is kept.
	if (IsMovingOnGround())
	{
		SetMovementMode(MOVE_Falling);
	}
	StartNewPhysics(RemainingTime, Iterations);
}

FVector UCharacterMovementComponent::GetFallingLateralAcceleration(float DeltaTime) const
{
	(void)DeltaTime;
	FVector FallAcceleration(Acceleration.X, Acceleration.Y, 0.0);
	if (FallAcceleration.SizeSquared2D() > 0.0)
	{
		// A burst of control from near standstill, then the air control's share of it.
		float TickAirControl = AirControl;
		if (TickAirControl != 0.f && AirControlBoostMultiplier > 0.f &&
			Velocity.SizeSquared2D() < FMath::Square(static_cast<double>(AirControlBoostVelocityThreshold)))
		{
			// With AirControl 0.2 and a multiplier of 2, a slow character gets 0.4 of its
			// acceleration; the cap of 1 keeps air control from exceeding that on the ground.
			TickAirControl = FMath::Min(1.f, AirControlBoostMultiplier * TickAirControl);
		}
		FallAcceleration = (FallAcceleration * static_cast<double>(TickAirControl)).GetClampedToMaxSize(GetMaxAcceleration());
	}
	return FallAcceleration;
}

FVector UCharacterMovementComponent::NewFallVelocity(const FVector& InitialVelocity, const FVector& Gravity, float DeltaTime) const
{
	FVector Result = InitialVelocity;
	if (DeltaTime > 0.f)
	{
		Result += Gravity * static_cast<double>(DeltaTime);
		const FVector GravityDir = Gravity.GetSafeNormal();
		if (Result.SizeSquared() > FMath::Square(static_cast<double>(TerminalVelocity)) && (Result | GravityDir) > TerminalVelocity)
		{
			// Just the part along gravity is cut to the limit; the plane projection keeps the
			// lateral velocity whole.
			Result = FVector::VectorPlaneProject(Result, GravityDir) + GravityDir * static_cast<double>(TerminalVelocity);
		}
	}
	return Result;
}

void UCharacterMovementComponent::PhysFalling(float DeltaTime, int32 Iterations)
{
	if (DeltaTime < MIN_TICK_TIME || !HasValidData())
	{
		return;
	}
	// Taken once for this call, so the boost depends on the speed at entry and does not switch off
	// between steps.
	const FVector FallAcceleration = GetFallingLateralAcceleration(DeltaTime);
	float RemainingTime = DeltaTime;
	while (RemainingTime >= MIN_TICK_TIME && Iterations < MaxSimulationIterations)
	{
		++Iterations;
		float TimeTick = GetSimulationTimeStep(RemainingTime, Iterations);
		RemainingTime -= TimeTick;
		const FQuat PawnRotation = UpdatedComponent->GetComponentQuat();
		bJustTeleported = false;
		const FVector OldVelocity = Velocity;

		// Lateral: the air control's share of the input.
		{
			// CalcVelocity works on the members, so they are swapped around the call. Hiding the
			// vertical speed keeps lateral friction and the speed limit from slowing the fall, and
			// the input is put back for later use.
			const FVector InputAcceleration = Acceleration;
			Acceleration = FallAcceleration;
			Velocity.Z = 0.0;
			CalcVelocity(TimeTick, FallingLateralFriction, false, GetMaxBrakingDeceleration());
			Velocity.Z = OldVelocity.Z;
			Acceleration = InputAcceleration;
		}
		Velocity = NewFallVelocity(Velocity, FVector(0.0, 0.0, GetGravityZ()), TimeTick);

		// A step that would pass the top of a jump stops at it, whatever the frame rate, and gives the time back.
		if (OldVelocity.Z > 0.0 && Velocity.Z <= 0.0 && NumJumpApexAttempts < MaxJumpApexAttemptsPerSimulation)
		{
			const FVector DerivedAccel = (Velocity - OldVelocity) / static_cast<double>(TimeTick);
			if (!FMath::IsNearlyZero(DerivedAccel.Z))
			{
				// Rising at 100 under gravity of -1000, a step of 0.15 s would end at -50. The top
				// is reached after 0.1 s, so the step is cut there and 0.05 s goes back to
				// RemainingTime.
				const float TimeToApex = static_cast<float>(-OldVelocity.Z / DerivedAccel.Z);
				constexpr float ApexTimeMinimum = 0.0001f;
				if (TimeToApex >= ApexTimeMinimum && TimeToApex < TimeTick)
				{
					Velocity = OldVelocity + DerivedAccel * static_cast<double>(TimeToApex);
					Velocity.Z = 0.0;
					RemainingTime += TimeTick - TimeToApex;
					TimeTick = TimeToApex;
					// The cut step does not use up an iteration. NumJumpApexAttempts bounds how
					// often that can happen, so the loop still ends.
					--Iterations;
					++NumJumpApexAttempts;
				}
			}
		}

		// The midpoint of the step's velocities: exact under constant gravity.
		FVector Adjusted = (OldVelocity + Velocity) * (0.5 * TimeTick);
		FHitResult Hit(1.f);
		SafeMoveUpdatedComponent(Adjusted, PawnRotation, true, Hit);
		if (!HasValidData())
		{
			return;
		}
		float SubTimeTickRemaining = TimeTick * (1.f - Hit.Time);
		if (Hit.bBlockingHit)
		{
			if (IsValidLandingSpot(UpdatedComponent->GetComponentLocation(), Hit))
			{
				// The part of the step after the contact is not lost: walking carries on with it
				// in the same tick.
				RemainingTime += SubTimeTickRemaining;
				ProcessLanded(Hit, RemainingTime, Iterations);
				return;
			}
			// Deflect by the step's final velocity, so that the slide carries all of gravity.
			Adjusted = Velocity * static_cast<double>(TimeTick);
			if (!Hit.bStartPenetrating && ShouldCheckForValidLandingSpot(TimeTick, Adjusted, Hit))
			{
				// A separate result is used here, because CurrentFloor belongs to walking and the
				// character has not landed yet.
				FFindFloorResult FloorResult;
				FindFloor(UpdatedComponent->GetComponentLocation(), FloorResult, false);
				if (FloorResult.IsWalkableFloor() && IsValidLandingSpot(UpdatedComponent->GetComponentLocation(), FloorResult.HitResult))
				{
					RemainingTime += SubTimeTickRemaining;
					ProcessLanded(FloorResult.HitResult, RemainingTime, Iterations);
					return;
				}
			}
			// Kept because the next move overwrites Hit, while TwoWallAdjust and the ditch test
			// need both surfaces.
			const FVector OldHitNormal = Hit.Normal;
			const FVector OldHitImpactNormal = Hit.ImpactNormal;
			FVector Delta = ComputeSlideVector(Adjusted, 1.f - Hit.Time, OldHitNormal, Hit);
			if (SubTimeTickRemaining > UE_KINDA_SMALL_NUMBER && !bJustTeleported)
			{
				// Delta covers just the time after the hit, so dividing by that time gives the
				// speed along the surface. Tiny times are left out, as they would blow the result
				// up, and so are pushes out of penetration.
				Velocity = Delta / static_cast<double>(SubTimeTickRemaining);
			}
			// A slide that does not lead onward is not made, which avoids jitter back and forth in
			// a corner.
			if (SubTimeTickRemaining > UE_KINDA_SMALL_NUMBER && (Delta | Adjusted) > 0.0)
			{
				SafeMoveUpdatedComponent(Delta, PawnRotation, true, Hit);
				if (Hit.bBlockingHit)
				{
					SubTimeTickRemaining *= 1.f - Hit.Time;
					if (IsValidLandingSpot(UpdatedComponent->GetComponentLocation(), Hit))
					{
						RemainingTime += SubTimeTickRemaining;
						ProcessLanded(Hit, RemainingTime, Iterations);
						return;
					}
					TwoWallAdjust(Delta, Hit, OldHitNormal);
					if (SubTimeTickRemaining > UE_KINDA_SMALL_NUMBER && !bJustTeleported)
					{
						Velocity = Delta / static_cast<double>(SubTimeTickRemaining);
					}
					// Between two slopes, neither of which it can stand on: it stays in the ditch.
					const bool bDitch = OldHitImpactNormal.Z > 0.0 && Hit.ImpactNormal.Z > 0.0 && FMath::Abs(Delta.Z) <= UE_KINDA_SMALL_NUMBER &&
						(Hit.ImpactNormal | OldHitImpactNormal) < 0.0;
					SafeMoveUpdatedComponent(Delta, PawnRotation, true, Hit);
					if (Hit.Time == 0.f)
					{
						// Stuck: a step to the side.
						FVector SideDelta = (OldHitNormal + Hit.ImpactNormal).GetSafeNormal2D();
						if (SideDelta.IsNearlyZero())
						{
							SideDelta = FVector(OldHitNormal.Y, -OldHitNormal.X, 0.0).GetSafeNormal();
						}
						SafeMoveUpdatedComponent(SideDelta, PawnRotation, true, Hit);
					}
					if (bDitch || IsValidLandingSpot(UpdatedComponent->GetComponentLocation(), Hit) || Hit.Time == 0.f)
					{
						// Treated as a landing even where no floor may be found, with no time left
						// to simulate. The next walking tick tests the floor and starts a new fall
						// if there is none.
						ProcessLanded(Hit, 0.f, Iterations);
						return;
					}
				}
			}
		}
		// Lateral remnants are cleared so that a straight fall does not drift.
		if (Velocity.SizeSquared2D() <= UE_KINDA_SMALL_NUMBER * 10.0)
		{
			Velocity.X = 0.0;
			Velocity.Y = 0.0;
		}
	}
}

bool UCharacterMovementComponent::ShouldCheckForValidLandingSpot(float DeltaTime, const FVector& Delta, const FHitResult& Hit) const
{
	(void)DeltaTime;
	(void)Delta;
	// An edge under the lower hemisphere: the hit's normal is not its surface's, and there may be a top to stand on.
	return Hit.Normal.Z > UE_KINDA_SMALL_NUMBER && !Hit.Normal.Equals(Hit.ImpactNormal) &&
		IsWithinEdgeTolerance(UpdatedComponent->GetComponentLocation(), Hit.ImpactPoint,
			CharacterOwner->GetCapsuleComponent()->GetScaledCapsuleRadius());
}

void UCharacterMovementComponent::ProcessLanded(const FHitResult& Hit, float RemainingTime, int32 Iterations)
{
	// Landed runs while the mode is still falling. It may destroy the character or set a mode
	// itself, which is why both are checked before the mode changes here.
	CharacterOwner->Landed(Hit);
	if (!HasValidData())
	{
		return;
	}
	if (IsFalling())
	{
		// A default of MOVE_Falling also lands as walking: setting falling again would be no
		// change, and the character would go on falling at once.
		if (DefaultLandMovementMode == MOVE_Walking || DefaultLandMovementMode == MOVE_NavWalking || DefaultLandMovementMode == MOVE_Falling)
		{
			SetMovementMode(MOVE_Walking);
		}
		else
		{
			SetDefaultMovementMode();
		}
	}
	StartNewPhysics(RemainingTime, Iterations);
}

bool UCharacterMovementComponent::IsWalkable(const FHitResult& Hit) const
{
	// The normal of the surface itself decides, not the contact normal, which tilts at edges. The
	// fixed lower bound keeps vertical walls out even when the walkable angle is 90 degrees.
	return Hit.IsValidBlockingHit() && Hit.ImpactNormal.Z >= UE_KINDA_SMALL_NUMBER && Hit.ImpactNormal.Z >= WalkableFloorZ;
}

bool UCharacterMovementComponent::IsWithinEdgeTolerance(const FVector& CapsuleLocation, const FVector& TestImpactPoint,
	const float CapsuleRadius) const
{
	const double DistFromCenterSq = (TestImpactPoint - CapsuleLocation).SizeSquared2D();
	// A contact this close to the rim is more likely a wall beside the capsule than ground under
	// it. With a reject distance of 0.15 and radius 34, contacts count up to 33.85 from the axis;
	// the lower bound keeps the radius positive for tiny capsules.
	const double ReducedRadius = FMath::Max(SWEEP_EDGE_REJECT_DISTANCE + UE_KINDA_SMALL_NUMBER, CapsuleRadius - SWEEP_EDGE_REJECT_DISTANCE);
	return DistFromCenterSq < FMath::Square(ReducedRadius);
}

bool UCharacterMovementComponent::IsValidLandingSpot(const FVector& CapsuleLocation, const FHitResult& Hit) const
{
	if (!Hit.bBlockingHit)
	{
		return false;
	}
	if (!Hit.bStartPenetrating)
	{
		if (!IsWalkable(Hit))
		{
			return false;
		}
		float PawnRadius = 0.f;
		float PawnHalfHeight = 0.f;
		CharacterOwner->GetCapsuleComponent()->GetScaledCapsuleSize(PawnRadius, PawnHalfHeight);
		// Above the lower hemisphere is a wall slid down, not a floor.
		const double LowerHemisphereZ = Hit.Location.Z - PawnHalfHeight + PawnRadius;
		// For a capsule of 34 by 88 centred at Z 100, the lower cap ends at 46: a contact at 20
		// can be a landing, one at 60 cannot.
		if (Hit.ImpactPoint.Z >= LowerHemisphereZ || !IsWithinEdgeTolerance(Hit.Location, Hit.ImpactPoint, PawnRadius))
		{
			return false;
		}
	}
	else if (Hit.Normal.Z < UE_KINDA_SMALL_NUMBER)
	{
		// Pushed out sideways or down: beside a wall, not on a floor.
		return false;
	}
	FFindFloorResult FloorResult;
	// The floor test has the last word. It is given the hit so that a fall straight down can serve
	// as its sweep; any other hit leads to a new one.
	FindFloor(CapsuleLocation, FloorResult, false, &Hit);
	return FloorResult.IsWalkableFloor();
}

void UCharacterMovementComponent::InitCollisionParams(FCollisionQueryParams& OutParams, FCollisionResponseParams& OutResponseParam) const
{
	if (UpdatedPrimitive)
	{
		UpdatedPrimitive->InitSweepCollisionParams(OutParams, OutResponseParam);
	}
}

void UCharacterMovementComponent::FindFloor(const FVector& CapsuleLocation, FFindFloorResult& OutFloorResult, bool bCanUseCachedLocation,
	const FHitResult* DownwardSweepResult) const
{
	// The floor is tested every time, cached or not: a character stands only as long as its floor does.
	(void)bCanUseCachedLocation;
	if (!HasValidData() || !UpdatedPrimitive->IsQueryCollisionEnabled())
	{
		OutFloorResult.Clear();
		return;
	}
	// A little further while walking, so that the height adjustment does not lose the floor again.
	const float HeightCheckAdjust = IsMovingOnGround() ? MAX_FLOOR_DIST + UE_KINDA_SMALL_NUMBER : -MAX_FLOOR_DIST;
	// With a step height of 45 and MAX_FLOOR_DIST 2, walking looks about 47 down and falling 43.
	// The long reach is how stairs are descended: a floor 40 below is still found, and
	// AdjustFloorHeight lowers the capsule onto it.
	const float FloorSweepTraceDist = FMath::Max(MAX_FLOOR_DIST, MaxStepHeight + HeightCheckAdjust);
	ComputeFloorDist(CapsuleLocation, FloorSweepTraceDist, FloorSweepTraceDist, OutFloorResult,
		CharacterOwner->GetCapsuleComponent()->GetScaledCapsuleRadius(), DownwardSweepResult);
}

void UCharacterMovementComponent::ComputeFloorDist(const FVector& CapsuleLocation, float LineDistance, float SweepDistance,
	FFindFloorResult& OutFloorResult, float SweepRadius, const FHitResult* DownwardSweepResult) const
{
	OutFloorResult.Clear();
	float PawnRadius = 0.f;
	float PawnHalfHeight = 0.f;
	CharacterOwner->GetCapsuleComponent()->GetScaledCapsuleSize(PawnRadius, PawnHalfHeight);

	// A downward sweep the caller made already serves, when it is straight down and not at the rim.
	bool bSkipSweep = false;
	if (DownwardSweepResult && DownwardSweepResult->IsValidBlockingHit() && DownwardSweepResult->TraceStart.Z > DownwardSweepResult->TraceEnd.Z &&
		(DownwardSweepResult->TraceStart - DownwardSweepResult->TraceEnd).SizeSquared2D() <= UE_KINDA_SMALL_NUMBER &&
		IsWithinEdgeTolerance(DownwardSweepResult->Location, DownwardSweepResult->ImpactPoint, PawnRadius))
	{
		bSkipSweep = true;
		const bool bIsWalkable = IsWalkable(*DownwardSweepResult);
		// The gap is how far the capsule now stands above the place where the sweep touched.
		OutFloorResult.SetFromSweep(*DownwardSweepResult, static_cast<float>(CapsuleLocation.Z - DownwardSweepResult->Location.Z), bIsWalkable);
		if (bIsWalkable)
		{
			return;
		}
	}
	// The sweep has to reach at least as far as the line, because further down a sweep that met
	// nothing makes the line unnecessary.
	if (SweepDistance < LineDistance)
	{
		return;
	}

	const UWorld* World = GetWorld();
	FCollisionQueryParams QueryParams(NAME_None, false, CharacterOwner);
	FCollisionResponseParams ResponseParam;
	InitCollisionParams(QueryParams, ResponseParam);
	const ECollisionChannel CollisionChannel = UpdatedPrimitive->GetCollisionObjectType();
	const float MaxPenetrationAdjust = FMath::Max(MAX_FLOOR_DIST, PawnRadius);

	if (!bSkipSweep && SweepDistance > 0.f && SweepRadius > 0.f)
	{
		// A shorter capsule starts clear of a surface it stands on, and can measure its way out of one.
		constexpr float ShrinkScale = 0.9f;
		constexpr float ShrinkScaleOverlap = 0.1f;
		// For a capsule of 34 by 88 this is 5.4: the swept shape ends 5.4 higher, so the trace is
		// made 5.4 longer and the same amount is taken off the result. A hit after 7.4 is a gap of
		// 2.
		float ShrinkHeight = (PawnHalfHeight - PawnRadius) * (1.f - ShrinkScale);
		float TraceDist = SweepDistance + ShrinkHeight;
		FCollisionShape CapsuleShape = FCollisionShape::MakeCapsule(SweepRadius, PawnHalfHeight - ShrinkHeight);
		FHitResult Hit(1.f);
		bool bBlockingHit = World->SweepSingleByChannel(Hit, CapsuleLocation, CapsuleLocation - FVector(0.0, 0.0, TraceDist), FQuat::Identity,
			CollisionChannel, CapsuleShape, QueryParams, ResponseParam);
		if (bBlockingHit)
		{
			// What meets the capsule at its side is a wall beside it: a narrower, shorter capsule passes it.
			if (Hit.bStartPenetrating || !IsWithinEdgeTolerance(CapsuleLocation, Hit.ImpactPoint, CapsuleShape.Radius))
			{
				CapsuleShape.Radius = FMath::Max(0.f, CapsuleShape.Radius - SWEEP_EDGE_REJECT_DISTANCE - UE_KINDA_SMALL_NUMBER);
				if (!CapsuleShape.IsNearlyZero())
				{
					// The second shape is much shorter: 48.6 comes off a half-height of 88,
					// leaving 39.4. It can therefore start clear of a floor the full capsule is
					// deep in.
					ShrinkHeight = (PawnHalfHeight - PawnRadius) * (1.f - ShrinkScaleOverlap);
					TraceDist = SweepDistance + ShrinkHeight;
					CapsuleShape.HalfHeight = FMath::Max(PawnHalfHeight - ShrinkHeight, CapsuleShape.Radius);
					Hit.Reset(1.f, false);
					bBlockingHit = World->SweepSingleByChannel(Hit, CapsuleLocation, CapsuleLocation - FVector(0.0, 0.0, TraceDist),
						FQuat::Identity, CollisionChannel, CapsuleShape, QueryParams, ResponseParam);
				}
			}
			// Less the shrink; negative inside a floor, which lets the height adjustment pull out of it.
			const float SweepResult = FMath::Max(-MaxPenetrationAdjust, Hit.Time * TraceDist - ShrinkHeight);
			// Stored as not walkable at first. If the test below fails, the hit remains for the
			// line trace to refine and for callers to examine.
			OutFloorResult.SetFromSweep(Hit, SweepResult, false);
			if (bBlockingHit && Hit.IsValidBlockingHit() && IsWalkable(Hit) && SweepResult <= SweepDistance)
			{
				OutFloorResult.bWalkableFloor = true;
				return;
			}
		}
	}

	// The line is shorter than the sweep: when the sweep met nothing, there is nothing for it either.
	if (!OutFloorResult.bBlockingHit && !OutFloorResult.HitResult.bStartPenetrating)
	{
		// With nothing below, the distance reported is the full reach, which is a lower bound and
		// not a measured gap.
		OutFloorResult.FloorDist = SweepDistance;
		return;
	}
	if (LineDistance > 0.f)
	{
		// The line starts at the capsule's centre, so the half-height is added to its length and
		// taken off again: with half-height 88, a hit after 90 is a gap of 2.
		const float ShrinkHeight = PawnHalfHeight;
		const float TraceDist = LineDistance + ShrinkHeight;
		FHitResult Hit(1.f);
		if (World->LineTraceSingleByChannel(Hit, CapsuleLocation, CapsuleLocation - FVector(0.0, 0.0, TraceDist), CollisionChannel, QueryParams,
				ResponseParam) &&
			Hit.Time > 0.f)
		{
			const float LineResult = FMath::Max(-MaxPenetrationAdjust, Hit.Time * TraceDist - ShrinkHeight);
			OutFloorResult.bBlockingHit = true;
			if (LineResult <= LineDistance && IsWalkable(Hit))
			{
				// Both distances are kept: the sweep's as FloorDist and the line's as LineDist.
				// AdjustFloorHeight compares them when the capsule rests on an edge.
				OutFloorResult.SetFromLineTrace(Hit, OutFloorResult.FloorDist, LineResult, true);
				return;
			}
		}
	}
	// Something is below, but it is nothing to stand on. The hit stays in the result, so
	// PhysWalking can tell a steep surface from being inside one.
	OutFloorResult.bWalkableFloor = false;
}

float UCharacterMovementComponent::SlideAlongSurface(const FVector& Delta, float Time, const FVector& InNormal, FHitResult& Hit,
	bool bHandleImpact)
{
	if (!Hit.bBlockingHit)
	{
		return 0.f;
	}
	FVector Normal(InNormal);
	// On the ground the normal is altered before the base class slides, so that sliding does not
	// lift the character or press it down. In the air the surface is used as it is.
	if (IsMovingOnGround())
	{
		if (Normal.Z > 0.0)
		{
			// Not pushed up a surface too steep to walk: it is a wall.
			if (!IsWalkable(Hit))
			{
				// With a least floor normal of 0.707, a normal of (0.8, 0, 0.6) becomes (1, 0, 0),
				// and the slide runs along the foot of the slope.
				Normal = Normal.GetSafeNormal2D();
			}
		}
		else if (Normal.Z < -UE_KINDA_SMALL_NUMBER && CurrentFloor.FloorDist < MIN_FLOOR_DIST && CurrentFloor.bBlockingHit)
		{
			// A hit on the upper part of the capsule does not push it down into the floor.
			const FVector FloorNormal = CurrentFloor.HitResult.Normal;
			// A sloped floor that rises against the move is the tighter limit, so its direction
			// replaces that of the overhang. A flat floor is left out, since it has no horizontal
			// direction to give.
			const bool bFloorOpposedToMovement = (Delta | FloorNormal) < 0.0 && FloorNormal.Z < 1.0 - UE_DELTA;
			if (bFloorOpposedToMovement)
			{
				Normal = FloorNormal;
			}
			Normal = Normal.GetSafeNormal2D();
		}
	}
	return Super::SlideAlongSurface(Delta, Time, Normal, Hit, bHandleImpact);
}

FVector UCharacterMovementComponent::ComputeSlideVector(const FVector& Delta, const float Time, const FVector& Normal,
	const FHitResult& Hit) const
{
	const FVector Result = Super::ComputeSlideVector(Delta, Time, Normal, Hit);
	// The limit on upward slides is for falling; on the ground SlideAlongSurface has already dealt
	// with the normal.
	return IsFalling() ? HandleSlopeBoosting(Result, Delta, Time, Normal, Hit) : Result;
}

FVector UCharacterMovementComponent::HandleSlopeBoosting(const FVector& SlideResult, const FVector& Delta, const float Time,
	const FVector& Normal, const FHitResult& Hit) const
{
	FVector Result = SlideResult;
	if (Result.Z <= 0.0)
	{
		return Result;
	}
	// The height the rest of the move would have gained without the surface. A slide may not gain
	// more, or running into a steep slope in mid-air would throw the character upward.
	const double ZLimit = Delta.Z * Time;
	if (Result.Z - ZLimit <= UE_KINDA_SMALL_NUMBER)
	{
		return Result;
	}
	// Scaled whole, so that the direction stays along the surface; a move that went down goes level.
	Result = ZLimit > 0.0 ? Result * (ZLimit / Result.Z) : FVector::ZeroVector;
	// With Delta (10, 0, 5), Time 1 and normal (-0.8, 0, 0.6), the slide is (6, 0, 8) and the
	// limit 5, so the result is cut to (3.75, 0, 5). The horizontal 2.25 taken away is slid along
	// the surface as if it were vertical, which here leaves nothing.
	const FVector RemainderXY = (SlideResult - Result) * FVector(1.0, 1.0, 0.0);
	return Result + Super::ComputeSlideVector(RemainderXY, 1.f, Normal.GetSafeNormal2D(), Hit);
}

void UCharacterMovementComponent::TwoWallAdjust(FVector& Delta, const FHitResult& Hit, const FVector& OldHitNormal) const
{
	const FVector InDelta = Delta;
	Super::TwoWallAdjust(Delta, Hit, OldHitNormal);
	// In the air the base class's answer stands; the limits below keep a walking character on its
	// floor.
	if (!IsMovingOnGround())
	{
		return;
	}
	if (Delta.Z > 0.0)
	{
		// Up a walkable surface only, keeping the horizontal speed and never above a step's height.
		if ((Hit.Normal.Z >= WalkableFloorZ || IsWalkable(Hit)) && Hit.Normal.Z > UE_KINDA_SMALL_NUMBER)
		{
			const double Time = 1.0 - Hit.Time;
			const FVector ScaledDelta = Delta.GetSafeNormal() * InDelta.Size();
			Delta = FVector(InDelta.X, InDelta.Y, ScaledDelta.Z / Hit.Normal.Z) * Time;
			if (Delta.Z > MaxStepHeight)
			{
				// The whole vector is scaled, so its slope stays: with a step height of 45, a rise
				// of 90 halves the horizontal part too.
				Delta *= MaxStepHeight / Delta.Z;
			}
		}
		else
		{
			Delta.Z = 0.0;
		}
	}
	else if (Delta.Z < 0.0 && CurrentFloor.FloorDist < MIN_FLOOR_DIST && CurrentFloor.bBlockingHit)
	{
		// Not down into the floor.
		Delta.Z = 0.0;
	}
}

bool UCharacterMovementComponent::ResolvePenetrationImpl(const FVector& Adjustment, const FHitResult& Hit, const FQuat& NewRotation)
{
	// A push out is no walk: the velocity is not taken from it.
	bJustTeleported |= Super::ResolvePenetrationImpl(Adjustment, Hit, NewRotation);
	return bJustTeleported;
}

bool UCharacterMovementComponent::CanAttemptJump() const
{
	// Falling is allowed for the sake of further jumps in the air; the character's jump count
	// decides whether one is left.
	return IsMovingOnGround() || IsFalling();
}

bool UCharacterMovementComponent::DoJump(bool bReplayingMoves)
{
	(void)bReplayingMoves;
	if (CharacterOwner && CharacterOwner->CanJump())
	{
		// A downward speed is replaced, so a jump in mid-fall rises as high as one from the
		// ground, while an upward speed beyond JumpZVelocity is kept.
		Velocity.Z = FMath::Max(Velocity.Z, static_cast<double>(JumpZVelocity));
		RecordMovement(TEXT("Jump"));
		// From the ground this clears the floor, without which walking would set the vertical
		// speed back to 0. In a fall it changes nothing, and the new velocity alone makes the
		// jump.
		SetMovementMode(MOVE_Falling);
		return true;
	}
	return false;
}

FRotator UCharacterMovementComponent::GetDeltaRotation(float DeltaTime) const
{
	// The largest turn for this tick: a rate of 540 degrees per second over 1/60 s allows 9. A
	// negative rate means no limit, and 360 covers a turn of any size.
	const auto AxisDelta = [DeltaTime](double Rate) { return Rate >= 0.0 ? FMath::Min(Rate * DeltaTime, 360.0) : 360.0; };
	return FRotator(AxisDelta(RotationRate.Pitch), AxisDelta(RotationRate.Yaw), AxisDelta(RotationRate.Roll));
}

FRotator UCharacterMovementComponent::ComputeOrientToMovementRotation(const FRotator& CurrentRotation, float DeltaTime,
	FRotator& DeltaRotation) const
{
	(void)DeltaTime;
	(void)DeltaRotation;
	// No acceleration, no turn.
	if (Acceleration.SizeSquared() < UE_KINDA_SMALL_NUMBER)
	{
		return CurrentRotation;
	}
	// The character faces where it is pushed, not where it still slides, so it turns before its
	// velocity does.
	return Acceleration.GetSafeNormal().Rotation();
}

void UCharacterMovementComponent::PhysicsRotation(float DeltaTime)
{
	if (!bOrientRotationToMovement || !HasValidData() || (!CharacterOwner->GetController() && !bRunPhysicsWithNoController))
	{
		return;
	}
	const FRotator CurrentRotation = UpdatedComponent->GetComponentRotation();
	FRotator DeltaRot = GetDeltaRotation(DeltaTime);
	FRotator DesiredRotation = ComputeOrientToMovementRotation(CurrentRotation, DeltaTime, DeltaRot);
	// On the ground or in the air the character stays upright.
	DesiredRotation.Pitch = 0.0;
	DesiredRotation.Yaw = FRotator::NormalizeAxis(DesiredRotation.Yaw);
	DesiredRotation.Roll = 0.0;

	constexpr double AngleTolerance = 1e-3;
	// A rotation that is already close enough causes no transform update.
	if (CurrentRotation.Equals(DesiredRotation, AngleTolerance))
	{
		return;
	}
	if (!FMath::IsNearlyEqual(CurrentRotation.Pitch, DesiredRotation.Pitch, AngleTolerance))
	{
		DesiredRotation.Pitch = FMath::FixedTurn(CurrentRotation.Pitch, DesiredRotation.Pitch, DeltaRot.Pitch);
	}
	if (!FMath::IsNearlyEqual(CurrentRotation.Yaw, DesiredRotation.Yaw, AngleTolerance))
	{
		// The turn takes the shorter way round and stops at the allowed angle: from 170 toward
		// -170 with 9 allowed, the yaw becomes 179.
		DesiredRotation.Yaw = FMath::FixedTurn(CurrentRotation.Yaw, DesiredRotation.Yaw, DeltaRot.Yaw);
	}
	if (!FMath::IsNearlyEqual(CurrentRotation.Roll, DesiredRotation.Roll, AngleTolerance))
	{
		DesiredRotation.Roll = FMath::FixedTurn(CurrentRotation.Roll, DesiredRotation.Roll, DeltaRot.Roll);
	}
	// There is no displacement and so no sweep: turning an upright capsule about its own axis does
	// not change what it touches.
	MoveUpdatedComponent(FVector::ZeroVector, DesiredRotation, false);
}
