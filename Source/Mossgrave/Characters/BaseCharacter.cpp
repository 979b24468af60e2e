/*
 * Supplies the combat basics that derived characters build on: passing damage to the attributes,
 * playing montage sections, choosing a hit reaction by direction and computing warp points near
 * CombatTarget. ActionState gates attacks: CanAttack accepts only Unoccupied, and AttackEnd or
 * TurnOnCollision returns to it. Derived classes set the other states when they start an action,
 * so one of those calls has to follow before the plain attack check passes again.
 */
#include "Characters/BaseCharacter.h"
#include "Animation/AnimInstance.h"
#include "Characters/AttributeComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"

ABaseCharacter::ABaseCharacter()
	: HitParticles(nullptr)
	, EquippedWeapon(nullptr)
	, AttackDamage(25.f)
	, ActionState(EActionState::EAS_Unoccupied)
	, bShouldRotate(false)
	, WarpTargetDistance(75.0)
	, Attributes(nullptr)
	, AttackMontage(nullptr)
	, AttackNoMotionMontage(nullptr)
	, AirAttackMontage(nullptr)
	, AirAttackNoMotionMontage(nullptr)
	, DeathMontage(nullptr)
	, HeavyAttackMontage(nullptr)
	, HeavyAttackNoMotionMontage(nullptr)
	, GreatAttackMontage(nullptr)
	, GreatAttackNoMotionMontage(nullptr)
	, DodgeMontage(nullptr)
	, ParryMontage(nullptr)
	, HitReactMontage(nullptr)
	, StumbleMontage(nullptr)
	, CombatTarget(nullptr)
{
	PrimaryActorTick.bCanEverTick = true;

	Attributes = CreateDefaultSubobject<UAttributeComponent>(TEXT("Attributes"));
	// Keeps the capsule from blocking camera probes, which would pull a spring arm's camera in.
	GetCapsuleComponent()->SetCollisionResponseToChannel(ECollisionChannel::ECC_Camera, ECollisionResponse::ECR_Ignore);
}

void ABaseCharacter::BeginPlay()
{
	Super::BeginPlay();
}

void ABaseCharacter::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);
}

// Does nothing here; a character with a weapon overrides it.
void ABaseCharacter::SetWeaponCollisionEnabled(TEnumAsByte<ECollisionEnabled::Type> CollisionType)
{
}

void ABaseCharacter::HandleDamage(float DamageAmount)
{
	if (Attributes)
	{
		Attributes->ReceiveDamage(DamageAmount);
	}
}

bool ABaseCharacter::CanAttack()
{
	return ActionState == EActionState::EAS_Unoccupied;
}

void ABaseCharacter::AttackEnd()
{
	ActionState = EActionState::EAS_Unoccupied;
}

void ABaseCharacter::PlayMontageSection(UAnimMontage* Montage, const FName& SectionName)
{
	UAnimInstance* AnimInstance = GetMesh()->GetAnimInstance();
	if (AnimInstance && Montage)
	{
		AnimInstance->Montage_Play(Montage);
		// The jump comes after the play call because it acts on a montage that is already active.
		AnimInstance->Montage_JumpToSection(SectionName, Montage);
	}
}

void ABaseCharacter::PlayHitReactMontage(const FName& SectionName)
{
	// None is what SelectRandomSection returns for an empty list, and here it means no reaction at
	// all.
	if (SectionName == NAME_None)
	{
		return;
	}
	UAnimInstance* AnimInstance = GetMesh()->GetAnimInstance();
	if (AnimInstance && HitReactMontage)
	{
		AnimInstance->Montage_Play(HitReactMontage);
		AnimInstance->Montage_JumpToSection(SectionName, HitReactMontage);
	}
}

FName ABaseCharacter::SelectRandomSection(TArray<FName> Sections)
{
	if (Sections.Num() <= 0)
	{
		return FName();
	}
	// RandRange includes both ends, hence the - 1.
	const int32 Selection = FMath::RandRange(0, Sections.Num() - 1);
	return Sections[Selection];
}

FName ABaseCharacter::DirectionalHitReact(const FVector& ImpactPoint)
{
	const FVector Forward = GetActorForwardVector();
	// Brought to the actor's own height, so that the angle is measured in the horizontal plane
	// alone.
	const FVector ImpactLowered(ImpactPoint.X, ImpactPoint.Y, GetActorLocation().Z);
	const FVector ToHit = (ImpactLowered - GetActorLocation()).GetSafeNormal();

	const double CosTheta = FVector::DotProduct(Forward, ToHit);
	double Theta = FMath::RadiansToDegrees(FMath::Acos(CosTheta));
	// Positive angles lie to the character's right.
	const FVector CrossProduct = FVector::CrossProduct(Forward, ToHit);
	// Acos yields only 0 to 180, so the side comes from the cross product. Facing +X and hit from
	// +Y, Z is positive and the angle stays 90, "FromRight"; hit from -Y it becomes -90,
	// "FromLeft".
	if (CrossProduct.Z < 0)
	{
		Theta *= -1.0;
	}

	// Each range includes its lower bound only: exactly 45 counts as right, exactly -45 as front.
	if (Theta >= -45.0 && Theta < 45.0)
	{
		return FName(TEXT("FromFront"));
	}
	if (Theta >= 45.0 && Theta < 135.0)
	{
		return FName(TEXT("FromRight"));
	}
	if (Theta >= -135.0 && Theta < -45.0)
	{
		return FName(TEXT("FromLeft"));
	}
	return FName(TEXT("FromBack"));
}

FVector ABaseCharacter::GetRotationWarpTarget()
{
	if (CombatTarget)
	{
		return CombatTarget->GetActorLocation();
	}
	return FVector::ZeroVector;
}

FVector ABaseCharacter::GetTranslationWarpTarget()
{
	if (CombatTarget == nullptr)
	{
		return FVector::ZeroVector;
	}
	const FVector CombatTargetLocation = CombatTarget->GetActorLocation();
	// Stops short of the target on the character's side: with the target at the origin, the
	// character at (300, 0, 0) and a distance of 75, the point is (75, 0, 0).
	const FVector TargetToMe = (GetActorLocation() - CombatTargetLocation).GetSafeNormal() * WarpTargetDistance;
	return CombatTargetLocation + TargetToMe;
}

void ABaseCharacter::TurnOffCollision()
{
	GetMesh()->SetCollisionResponseToChannel(ECollisionChannel::ECC_WorldDynamic, ECollisionResponse::ECR_Ignore);
}

void ABaseCharacter::TurnOnCollision()
{
	GetMesh()->SetCollisionResponseToChannel(ECollisionChannel::ECC_WorldDynamic, ECollisionResponse::ECR_Overlap);
	// Also frees the character for its next action, so calling this ends a dodge and not just its
	// collision change.
	ActionState = EActionState::EAS_Unoccupied;
}

void ABaseCharacter::ClearCombatTarget()
{
	CombatTarget = nullptr;
}

void ABaseCharacter::StopAttackMontage()
{
	if (UAnimInstance* AnimInstance = GetMesh()->GetAnimInstance())
	{
		AnimInstance->Montage_Stop(0.25f, AttackMontage);
	}
}
