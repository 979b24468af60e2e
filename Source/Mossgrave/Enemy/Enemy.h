/*
 * Declares the enemy's full surface: the overrides through which the engine and weapons reach it,
 * the calls and state it shares with Blueprint, and the private steps of patrol, chase and attack.
 * A blow from AWeapon arrives in two parts, first TakeDamage and then GetHit_Implementation, so
 * the second runs after the damage has been dealt with. PawnSeen takes in sightings, and two timer
 * handles cover the waits between attacks and patrol moves. EnemyState is writable from content as
 * well, so native and Blueprint logic have to agree on it.
 */
#pragma once

#include "CoreMinimal.h"
#include "Characters/BaseCharacter.h"
#include "Characters/CharacterTypes.h"
#include "Engine/TimerHandle.h"
#include "Interfaces/HitInterface.h"
#include "Enemy.generated.h"

class AAIController;
class AController;
class APawn;
class APickups;
class UHealthBarComponent;
class UPawnSensingComponent;
class USoundBase;
class UWidgetComponent;
struct FDamageEvent;

// The computer-controlled opponent: it patrols between placed points, chases the player it sees, decides
// every tick whether to attack, and dies once, dropping a pickup. Content's Blueprint gives the mesh,
// montages, weapon, pickups and patrol points, and ends each attack with AttackEnd.
UCLASS()
class MOSSGRAVE_API AEnemy : public ABaseCharacter, public IHitInterface
{
	GENERATED_BODY()

public:
	AEnemy();

	virtual void Tick(float DeltaTime) override;
	virtual float TakeDamage(float DamageAmount, FDamageEvent const& DamageEvent, AController* EventInstigator, AActor* DamageCauser) override;
	virtual void SetWeaponCollisionEnabled(TEnumAsByte<ECollisionEnabled::Type> CollisionType) override;
	virtual void GetHit_Implementation(const FVector& ImpactPoint, AActor* Hitter) override;

	// The native body belongs in CreateBomb_Implementation. A Blueprint that overrides the event
	// replaces that body unless it calls the parent.
	UFUNCTION(BlueprintNativeEvent)
	void CreateBomb();

	UFUNCTION(BlueprintCallable)
	bool IsDead();

	UFUNCTION(BlueprintCallable)
	void MustShowTargetLocked(bool State);

	UFUNCTION(BlueprintCallable)
	void Respawn();

	UFUNCTION(BlueprintCallable)
	void SetHealt100(float input);

	UFUNCTION(BlueprintCallable)
	void ShowHealthBar();

	// Whether one more hit of this damage, which the enemy takes twice, empties its health.
	bool IsNearDeath(float Damage);

	UPROPERTY(VisibleAnywhere)
	UHealthBarComponent* HealthBarWidget;

	UPROPERTY(VisibleAnywhere)
	UWidgetComponent* LockedWidgetComp;

	UPROPERTY(EditAnywhere)
	TArray<TSubclassOf<APickups>> PickUpArray;

	UPROPERTY(EditAnywhere)
	bool bIsTarget;

	UPROPERTY(EditAnywhere)
	bool bIsHeavyTarget;

	// Editable only: sensing takes its angle from the constructor.
	UPROPERTY(EditAnywhere)
	float PeripheralAngle;

	UPROPERTY(EditAnywhere)
	bool bIsInvinsable;

	UPROPERTY(EditAnywhere)
	bool bIsBombBoss;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bHasBomb;

	// Blueprint can write this as well, so native code cannot count on the value it last stored.
	UPROPERTY(BlueprintReadWrite)
	bool bshouldGetHit;

protected:
	virtual void BeginPlay() override;
	virtual void HandleDamage(float DamageAmount) override;
	virtual void AttackEnd() override;

	// Has to stay a UFUNCTION: the sensing component's delegate for seen pawns is dynamic and
	// binds handlers through reflection.
	UFUNCTION()
	void PawnSeen(APawn* SeenPawn);

	UPROPERTY(EditAnywhere)
	USoundBase* HitSound;

	UPROPERTY(EditAnywhere)
	float RunSpeed;

	UPROPERTY(EditAnywhere)
	float PatrolSpeed;

	// Blueprint can read the pose but not set it, so it is chosen in native code.
	UPROPERTY(BlueprintReadOnly)
	EDeathPose DeathPose;

	UPROPERTY(BlueprintReadWrite)
	EEnemyState EnemyState;

	FTimerHandle AttackTimer;

private:
	void InitializeEnemy();
	void MoveToTarget(AActor* Target);
	void PatrolTimerFinished();
	void CheckPatrolTarget();
	void CheckCombatTarget();
	bool InTargetRange(AActor* Target, double Radius);
	void ChaseTarget();
	void StartAttackTimer();
	void ClearAttackTimer();
	void ClearPatrolTimer();
	void Die();

	UFUNCTION(BlueprintCallable)
	void Attack();

	UFUNCTION(BlueprintCallable)
	bool IsOutsideAttackRadius();

	UPROPERTY(EditAnywhere)
	UPawnSensingComponent* PawnSensing;

	FTimerHandle PatrolTimer;

	UPROPERTY(EditAnywhere)
	double CombatRadius;

	UPROPERTY(EditAnywhere)
	double AttackRadius;

	// Reflected so that the garbage collector tracks the reference and clears it once the
	// controller is destroyed.
	UPROPERTY()
	AAIController* EnemyController;

	UPROPERTY(EditInstanceOnly)
	AActor* PatrolTarget;

	// Set on each placed enemy, not on the class, because class defaults cannot refer to actors in
	// a level. An entry turns null if its actor is destroyed, so check before use.
	UPROPERTY(EditInstanceOnly)
	TArray<AActor*> PatrolTargets;

	UPROPERTY(EditAnywhere)
	double PatrolRadius;

	UPROPERTY(EditAnywhere)
	float WaitMin;

	UPROPERTY(EditAnywhere)
	float WaitMax;

	UPROPERTY(EditAnywhere)
	float AttackMin;

	UPROPERTY(EditAnywhere)
	float AttackMax;

	// Not reflected, so neither the editor nor Blueprint can see or reset it.
	bool bDeathHandled;
};
