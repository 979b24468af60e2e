/*
 * Sets capsule, speed and eye height over the engine's character defaults, for the derived walkers
 * to inherit.
 */
#include "AIWalker.h"
#include "Components/CapsuleComponent.h"
#include "GameFramework/CharacterMovementComponent.h"

AAIWalker::AAIWalker(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GetCapsuleComponent()->InitCapsuleSize(42.f, 96.f);
	GetCharacterMovement()->MaxWalkSpeed = 500.f;
	BaseEyeHeight = 0.f;
}
