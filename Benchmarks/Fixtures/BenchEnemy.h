#pragma once

#include "CoreMinimal.h"
#include "Enemy/Enemy.h"
#include "BenchEnemy.generated.h"

// The game's enemy as a level places it, with the game's weapon to equip at begin play; what it is up to
// is readable, so that a benchmark can tell that its enemies patrolled and chased.
UCLASS()
class ABenchEnemy : public AEnemy
{
	GENERATED_BODY()

public:
	ABenchEnemy();

	EEnemyState GetEnemyState() const { return EnemyState; }
	bool HasEquippedWeapon() const { return EquippedWeapon != nullptr; }
};
