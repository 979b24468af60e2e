#pragma once

#include "CoreMinimal.h"
#include "Characters/CharacterTypes.h"
#include "Engine/CollisionTypes.h"
#include "WeaponArena.h"
#include "WorldTestSupport.h"

class AAIController;
class ABaseCharacter;
class ACharacter;
class AEnemy;
class AEnemyProbe;
class APatrolPoint;
class APlayerController;
class ATestCharacter;
class AWeapon;
class UAnimMontage;
class UAttributeComponent;
class UProgressBar;

namespace EnemyTest
{
	// Where a character of the game's size stands over a floor whose top is at z = 0.
	constexpr double StandZ = 98.0;

	// The enemy's members as content reaches them.
	EEnemyState& State(AEnemy* Enemy);
	AActor*& CombatTarget(ABaseCharacter* Character);
	AActor*& PatrolTarget(AEnemy* Enemy);
	TArray<AActor*>& PatrolTargets(AEnemy* Enemy);
	UAttributeComponent* Attributes(ABaseCharacter* Character);
	float Health(ABaseCharacter* Character);
	// The fill of the enemy's health bar; negative while the bar has no widget.
	float BarFill(AEnemy* Enemy);
	bool IsBarVisible(AEnemy* Enemy);

	// Calls a reflected function without parameters, as content does.
	void Call(UObject* Object, const TCHAR* Function);
	// Calls the reflected weapon switch, as content and montage notifies do.
	void CallWeaponSwitch(ABaseCharacter* Character, ECollisionEnabled::Type CollisionType);
	// Calls content's health setter.
	void CallSetHealt100(AEnemy* Enemy, float Input);
	// Calls the reflected sight callback with the pawn.
	void CallPawnSeen(AEnemy* Enemy, APawn* Pawn);

	// A montage of equal sections; a notify calling AttackEnd near the end of each when bEndsAttacks.
	UAnimMontage* MakeMontage(UObject* Outer, const TCHAR* Name, const TArray<const TCHAR*>& Sections, float SectionLength, bool bEndsAttacks = false);
	// A notify calling the wielder's weapon switch with the collision type's name.
	void AddWeaponSwitchNotify(UAnimMontage* Montage, float Time, const TCHAR* CollisionType);

	// A body for the weapons to strike: a mesh asset whose bounds are a 50 by 50 by 180 box about its origin.
	void GiveBody(ACharacter* Character);
	// A health-bar layout whose bar is named as the module's health bar binds it.
	UClass* HealthBarLayout();

	// The texts of the world's records of a category that are about the object.
	TArray<FString> RecordsOf(const FTestWorld& World, const TCHAR* Category, const UObject* About);
	// The locations of those records.
	TArray<FVector> RecordLocationsOf(const FTestWorld& World, const TCHAR* Category, const UObject* About);
}

// A small level as content builds one: a floor, a wall from y = -300 to 300 across x = 0, patrol points A
// at x = -600 and B at x = 600 on the floor, navigation bounds over it all, and an enemy standing at A,
// possessed by an AI controller, patrolling between A and B (it heads for B first). A player may be
// added before play begins.
class FEnemyLevel
{
public:
	FEnemyLevel();

	// A player character, possessed by a player controller, standing at the point and turned by the yaw.
	ATestCharacter* AddPlayer(const FVector& Where, double Yaw = 0.0);
	void BeginPlay();

	// Steps until the condition holds or the seconds run out; true if it held.
	bool StepUntil(double Seconds, const TFunction<bool()>& Condition);

	FTestWorld World;
	APatrolPoint* A = nullptr;
	APatrolPoint* B = nullptr;
	AEnemyProbe* Enemy = nullptr;
	AAIController* EnemyController = nullptr;
	ATestCharacter* Player = nullptr;
};

// An enemy at the origin facing +X with no controller and its movement off, so that nothing but its own
// decisions changes; Point spawns actors to serve as targets and patrol points.
class FEnemyBench
{
public:
	FEnemyBench();

	APatrolPoint* Point(const FVector& Where);

	FTestWorld World;
	AEnemyProbe* Enemy = nullptr;
};

// A player facing +X at the origin with a sword whose 40-unit box sits 80 to 120 ahead, and an enemy
// 130 ahead in its path whose body blocks Visibility; neither moves on its own once play has begun. Swing
// plays the player's swing montage, whose notifies switch the sword's box on at 0.05 s and off at 0.1 s,
// and steps to 0.133 s.
class FEnemyDuel
{
public:
	static constexpr double EnemyX = 130.0;

	// The enemy turned by the yaw, so that world axes and its facing differ.
	explicit FEnemyDuel(double EnemyYaw = 90.0);

	// Play begins after the set-up has placed what it wants.
	void BeginPlay();
	void Swing();

	FTestWorld World;
	ATestCharacter* Player = nullptr;
	APlayerController* PlayerController = nullptr;
	AWeapon* Sword = nullptr;
	AEnemyProbe* Enemy = nullptr;
	UAnimMontage* SwingMontage = nullptr;
};
