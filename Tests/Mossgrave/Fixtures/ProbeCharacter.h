/*
 * Adds no behaviour to the character base: it republishes protected functions through using
 * declarations and hands out protected members by reference, so tests drive the real code and can
 * set up its state directly.
 */
#pragma once

#include "CoreMinimal.h"
#include "Characters/BaseCharacter.h"
#include "ProbeCharacter.generated.h"

// The character base with its protected operations and members opened to the tests.
UCLASS()
class AProbeCharacter : public ABaseCharacter
{
	GENERATED_BODY()

public:
	using ABaseCharacter::AttackEnd;
	using ABaseCharacter::CanAttack;
	using ABaseCharacter::DirectionalHitReact;
	using ABaseCharacter::GetRotationWarpTarget;
	using ABaseCharacter::GetTranslationWarpTarget;
	using ABaseCharacter::HandleDamage;
	using ABaseCharacter::PlayHitReactMontage;
	using ABaseCharacter::PlayMontageSection;
	using ABaseCharacter::SelectRandomSection;
	using ABaseCharacter::StopAttackMontage;
	using ABaseCharacter::TurnOffCollision;
	using ABaseCharacter::TurnOnCollision;

	EActionState& State() { return ActionState; }
	AActor*& Target() { return CombatTarget; }
	// A reference to the pointer itself, so a test can replace the component or clear it.
	UAttributeComponent*& AttributesSlot() { return Attributes; }
	UAnimMontage*& AttackMontageSlot() { return AttackMontage; }
	UAnimMontage*& HitReactMontageSlot() { return HitReactMontage; }
};
