/*
 * Assembles a character from a capsule, a mesh and a movement component, and keeps its jump state.
 * Jump just notes the press; the movement component's tick then calls CheckJumpInput, which tries
 * the jump, and ClearJumpInput, which uses up the press. JumpCurrentCount limits jumps in the air
 * and goes back to 0 when the state is reset while not falling.
 */
#include "GameFramework/Character.h"
#include "Animation/AnimInstance.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "GameFramework/CharacterMovementComponent.h"

FName ACharacter::MeshComponentName(TEXT("CharacterMesh0"));
FName ACharacter::CharacterMovementComponentName(TEXT("CharMoveComp"));
FName ACharacter::CapsuleComponentName(TEXT("CollisionCylinder"));

ACharacter::ACharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	CapsuleComponent = CreateDefaultSubobject<UCapsuleComponent>(CapsuleComponentName);
	CapsuleComponent->InitCapsuleSize(34.f, 88.f);
	// The engine's "Pawn" collision profile.
	CapsuleComponent->SetCollisionObjectType(ECC_Pawn);
	CapsuleComponent->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
	// The call for all channels comes first, since it would overwrite the exception made for a
	// single one.
	CapsuleComponent->SetCollisionResponseToAllChannels(ECR_Block);
	CapsuleComponent->SetCollisionResponseToChannel(ECC_Visibility, ECR_Ignore);
	RootComponent = CapsuleComponent;

	CharacterMovement = CreateDefaultSubobject<UCharacterMovementComponent>(CharacterMovementComponentName);
	// Movement drives the capsule, which is the root; the mesh follows as its child.
	CharacterMovement->SetUpdatedComponent(CapsuleComponent);

	Mesh = CreateDefaultSubobject<USkeletalMeshComponent>(MeshComponentName);
	Mesh->SetupAttachment(CapsuleComponent);
	// The engine's "CharacterMesh" collision profile: a pawn for queries that lets pawns and vehicles pass.
	Mesh->SetCollisionObjectType(ECC_Pawn);
	Mesh->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	Mesh->SetCollisionResponseToAllChannels(ECR_Block);
	Mesh->SetCollisionResponseToChannel(ECC_Pawn, ECR_Ignore);
	Mesh->SetCollisionResponseToChannel(ECC_Vehicle, ECR_Ignore);
	Mesh->SetGenerateOverlapEvents(false);
}

void ACharacter::Jump()
{
	bPressedJump = true;
	JumpKeyHoldTime = 0.f;
}

void ACharacter::StopJumping()
{
	bPressedJump = false;
	ResetJumpState();
}

bool ACharacter::CanJump() const
{
	return CanJumpInternal();
}

void ACharacter::ResetJumpState()
{
	bPressedJump = false;
	bWasJumping = false;
	JumpKeyHoldTime = 0.f;
	// In the air the count stays, so letting go of the key does not give jumps back.
	if (CharacterMovement && !CharacterMovement->IsFalling())
	{
		JumpCurrentCount = 0;
	}
}

float ACharacter::PlayAnimMontage(UAnimMontage* AnimMontage, float InPlayRate, FName StartSectionName)
{
	UAnimInstance* AnimInstance = Mesh ? Mesh->GetAnimInstance() : nullptr;
	if (!AnimMontage || !AnimInstance)
	{
		return 0.f;
	}
	const float Length = AnimInstance->Montage_Play(AnimMontage, InPlayRate);
	if (Length > 0.f && StartSectionName != NAME_None)
	{
		// The jump to a section needs a montage that is already playing, hence the order and the
		// test of the length.
		AnimInstance->Montage_JumpToSection(StartSectionName, AnimMontage);
	}
	return Length;
}

void ACharacter::CheckJumpInput(float DeltaTime)
{
	(void)DeltaTime;
	if (!CharacterMovement || !bPressedJump)
	{
		return;
	}
	// Falling off a ledge uses up the first jump.
	if (JumpCurrentCount == 0 && CharacterMovement->IsFalling())
	{
		// With JumpMaxCount 1 the count is now 1, and CanJump refuses below; with 2, one jump in
		// the air is left.
		++JumpCurrentCount;
	}
	const bool bDidJump = CanJump() && CharacterMovement->DoJump();
	// bWasJumping still set from the tick before means the same jump goes on, and it is not
	// counted twice.
	if (bDidJump && !bWasJumping)
	{
		++JumpCurrentCount;
	}
	bWasJumping = bDidJump;
}

void ACharacter::ClearJumpInput(float DeltaTime)
{
	if (bPressedJump)
	{
		// No jump is held longer than the press: the hold time is 0.
		JumpKeyHoldTime += DeltaTime;
		// CheckJumpInput has already seen this press, so one call of Jump is tried in one tick.
		bPressedJump = false;
	}
	else
	{
		bWasJumping = false;
	}
}

void ACharacter::Landed(const FHitResult& Hit)
{
	(void)Hit;
}

void ACharacter::OnMovementModeChanged(EMovementMode PrevMovementMode, uint8 PreviousCustomMode)
{
	(void)PrevMovementMode;
	(void)PreviousCustomMode;
	// A jump keeps its count while it is in the air.
	if (!bPressedJump || !CharacterMovement || !CharacterMovement->IsFalling())
	{
		// DoJump changes the mode while bPressedJump is still set, so a take-off skips this reset.
		// A landing is no longer falling, so it gets here and the count returns to 0.
		ResetJumpState();
	}
}

bool ACharacter::CanJumpInternal_Implementation() const
{
	return JumpIsAllowedInternal();
}

bool ACharacter::JumpIsAllowedInternal() const
{
	if (!CharacterMovement || !CharacterMovement->CanAttemptJump())
	{
		return false;
	}
	// The first jump cannot be made in the air: falling off a ledge uses it up.
	if (JumpCurrentCount == 0 && CharacterMovement->IsFalling())
	{
		// Written as if the lost first jump were counted: JumpMaxCount 2 passes as 1 < 2, and 1
		// fails as 1 < 1.
		return JumpCurrentCount + 1 < JumpMaxCount;
	}
	return JumpCurrentCount < JumpMaxCount;
}
