#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "MovementComponent.generated.h"

class USceneComponent;
class UPrimitiveComponent;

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

protected:
	void OnRegister() override;
};
