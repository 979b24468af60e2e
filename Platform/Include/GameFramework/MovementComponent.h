#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "MovementComponent.generated.h"

class USceneComponent;
class UPrimitiveComponent;
struct FHitResult;

// Moves one scene component of its actor, the updated component: by default the actor's root, taken
// when the movement component registers.
UCLASS(ClassGroup = Movement, abstract, BlueprintType)
class ENGINE_API UMovementComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UMovementComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(BlueprintReadOnly, Transient, Category = MovementComponent)
	USceneComponent* UpdatedComponent = nullptr;

	// The updated component when it is a primitive.
	UPROPERTY(BlueprintReadOnly, Transient, Category = MovementComponent)
	UPrimitiveComponent* UpdatedPrimitive = nullptr;

	// Units per second.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Velocity)
	FVector Velocity;

	// Whether registering takes the actor's root component as the updated component.
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = MovementComponent)
	bool bAutoRegisterUpdatedComponent = true;

	UFUNCTION(BlueprintCallable, Category = "Components|Movement")
	virtual void SetUpdatedComponent(USceneComponent* NewUpdatedComponent);

	UFUNCTION(BlueprintCallable, Category = "Components|Movement")
	virtual float GetMaxSpeed() const { return 0.f; }

	UFUNCTION(BlueprintCallable, Category = "Components|Movement")
	virtual void StopMovementImmediately();

	UFUNCTION(BlueprintCallable, Category = "Components|Movement")
	virtual bool IsFalling() const { return false; }

	UFUNCTION(BlueprintCallable, Category = "Components|Movement")
	virtual bool IsMovingOnGround() const { return false; }

	// The world's gravity, which the stand-in holds at the engine's default.
	UFUNCTION(BlueprintCallable, Category = "Components|Movement")
	virtual float GetGravityZ() const;

	// Hands Velocity to the updated component, where GetVelocity reads it.
	UFUNCTION(BlueprintCallable, Category = "Components|Movement")
	virtual void UpdateComponentVelocity();

	// Whether Velocity is over MaxSpeed, with a little room for rounding.
	virtual bool IsExceedingMaxSpeed(float MaxSpeed) const;

	// Moves the updated component with this component's move flags; a sweep stops at what blocks it.
	bool MoveUpdatedComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	bool MoveUpdatedComponent(const FVector& Delta, const FRotator& NewRotation, bool bSweep, FHitResult* OutHit = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	// As MoveUpdatedComponent, but a move that starts inside a blocker first gets out of it and tries again.
	bool SafeMoveUpdatedComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult& OutHit,
		ETeleportType Teleport = ETeleportType::None);

	// After a blocked move: the rest of Delta (Time of it) along the surface, and a second slide when that
	// meets another surface. Returns the share of Time that was moved.
	virtual float SlideAlongSurface(const FVector& Delta, float Time, const FVector& Normal, FHitResult& Hit, bool bHandleImpact = false);
	// Delta (Time of it) projected onto the surface's plane.
	virtual FVector ComputeSlideVector(const FVector& Delta, const float Time, const FVector& Normal, const FHitResult& Hit) const;
	// The slide when a second surface stops the first: along the crease of the two at a corner of 90 degrees
	// or less, else along the new surface.
	virtual void TwoWallAdjust(FVector& Delta, const FHitResult& Hit, const FVector& OldHitNormal) const;

	// The move out of what a hit started inside: along its normal, its depth and a little more.
	virtual FVector GetPenetrationAdjustment(const FHitResult& Hit) const;
	// Moves out of a penetration: straight there when the place is free, else as far as a sweep goes.
	bool ResolvePenetration(const FVector& Adjustment, const FHitResult& Hit, const FQuat& NewRotation);

protected:
	void OnRegister() override;
	virtual bool ResolvePenetrationImpl(const FVector& Adjustment, const FHitResult& Hit, const FQuat& NewRotation);
	// Whether the updated primitive, at a place, would overlap anything that blocks it.
	bool OverlapTest(const FVector& Location, const FQuat& RotationQuat, float Inflation) const;

	EMoveComponentFlags MoveComponentFlags = MOVECOMP_NoFlags;
};
