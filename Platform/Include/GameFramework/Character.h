#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Character.generated.h"

class UAnimMontage;
class UCapsuleComponent;
class UCharacterMovementComponent;
class USkeletalMeshComponent;

// A pawn that walks: an upright capsule as its root, a skeletal mesh attached to it and a character
// movement component.
UCLASS(config = Game, BlueprintType, meta = (ShortTooltip = "A character is a type of Pawn that includes the ability to walk around."))
class ENGINE_API ACharacter : public APawn
{
	GENERATED_BODY()

public:
	ACharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	static FName MeshComponentName;
	static FName CharacterMovementComponentName;
	static FName CapsuleComponentName;

	USkeletalMeshComponent* GetMesh() const { return Mesh; }
	UCharacterMovementComponent* GetCharacterMovement() const { return CharacterMovement; }
	UCapsuleComponent* GetCapsuleComponent() const { return CapsuleComponent; }

	// Asks for a jump: the movement component decides whether the character leaves the ground.
	UFUNCTION(BlueprintCallable, Category = Character)
	virtual void Jump();

	UFUNCTION(BlueprintCallable, Category = Character)
	virtual void StopJumping();

	// Whether a jump would be made now: on the ground, or in the air with jumps of JumpMaxCount left.
	UFUNCTION(BlueprintCallable, Category = Character)
	bool CanJump() const;

	virtual void ResetJumpState();

	// Plays the montage on the mesh's animation instance, from the start of StartSectionName when it names
	// one. Returns the montage's length, or 0 when it cannot play (no montage, no animation instance, an empty
	// montage or a backward rate).
	UFUNCTION(BlueprintCallable, Category = Animation)
	virtual float PlayAnimMontage(UAnimMontage* AnimMontage, float InPlayRate = 1.f, FName StartSectionName = NAME_None);

	// Called by the movement each tick before it moves: a pressed jump is tried now.
	virtual void CheckJumpInput(float DeltaTime);
	// Called by the movement each tick once the jump was tried: a press lasts one tick.
	virtual void ClearJumpInput(float DeltaTime);

	// The movement landed the character on a floor, before it walks again.
	virtual void Landed(const FHitResult& Hit);
	virtual void OnMovementModeChanged(EMovementMode PrevMovementMode, uint8 PreviousCustomMode = 0);

	// Held while the jump input is down.
	UPROPERTY(BlueprintReadOnly, Category = Character)
	bool bPressedJump = false;

	UPROPERTY(Transient, BlueprintReadOnly, VisibleInstanceOnly, Category = Character)
	float JumpKeyHoldTime = 0.f;

	// How many jumps, the first one included, the character can make before it lands again.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Character)
	int32 JumpMaxCount = 1;

	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly, Category = Character)
	int32 JumpCurrentCount = 0;

	// The last tried jump was made.
	bool bWasJumping = false;

protected:
	UFUNCTION(BlueprintNativeEvent, Category = Character)
	bool CanJumpInternal() const;

	bool JumpIsAllowedInternal() const;

private:
	UPROPERTY(Category = Character, VisibleAnywhere, BlueprintReadOnly, meta = (AllowPrivateAccess = "true"))
	USkeletalMeshComponent* Mesh = nullptr;

	UPROPERTY(Category = Character, VisibleAnywhere, BlueprintReadOnly, meta = (AllowPrivateAccess = "true"))
	UCharacterMovementComponent* CharacterMovement = nullptr;

	UPROPERTY(Category = Character, VisibleAnywhere, BlueprintReadOnly, meta = (AllowPrivateAccess = "true"))
	UCapsuleComponent* CapsuleComponent = nullptr;
};
