/*
 * Lists the states by which characters, enemies and content choose what may happen next.
 */
#pragma once

#include "CoreMinimal.h"
#include "CharacterTypes.generated.h"

UENUM(BlueprintType)
enum class EActionState : uint8
{
	// The state a character starts in, and the only one the base CanAttack accepts.
	EAS_Unoccupied UMETA(DisplayName = "Unoccupied"),
	EAS_HitReaction UMETA(DisplayName = "HitReaction"),
	EAS_Attacking UMETA(DisplayName = "Attacking"),
	EAS_EquippingWeapon UMETA(DisplayName = "Equipping Weapon"),
	// The player can enter it from Unoccupied, Attacking, Parry or Dodge itself, but not from the
	// remaining states.
	EAS_Dodge UMETA(DisplayName = "Dodge"),
	EAS_Parry UMETA(DisplayName = "Parry"),
	EAS_Dead UMETA(DisplayName = "Dead")
};

UENUM(BlueprintType)
enum class EEnemyState : uint8
{
	EES_NoState UMETA(DisplayName = "NoState"),
	EES_Dead UMETA(DisplayName = "Dead"),
	EES_Patrolling UMETA(DisplayName = "Patrolling"),
	EES_Chasing UMETA(DisplayName = "Chasing"),
	EES_Attacking UMETA(DisplayName = "Attacking"),
	EES_Engaged UMETA(DisplayName = "Engaged"),
	EES_Parry UMETA(DisplayName = "Parry")
};

UENUM(BlueprintType)
enum class EDeathPose : uint8
{
	// Being first, it has the value zero, so a zeroed pose means alive.
	EDP_Alive UMETA(DisplayName = "Alive"),
	EDP_Dead1 UMETA(DisplayName = "Dead1"),
	EDP_Dead2 UMETA(DisplayName = "Dead2"),
	EDP_Dead3 UMETA(DisplayName = "Dead3")
};

// The drink in force; every value from EPS_Vodka upward counts as a drink.
UENUM(BlueprintType)
enum class EPickupState : uint8
{
	EPS_None UMETA(DisplayName = "None"),
	EPS_Peanuts UMETA(DisplayName = "Peanuts"),
	// The player's random stumble compares against this value, so a new state that is no drink
	// must be placed before it.
	EPS_Vodka UMETA(DisplayName = "Vodka"),
	EPS_RUM UMETA(DisplayName = "Rum"),
	EPS_Beer UMETA(DisplayName = "Beer")
};
