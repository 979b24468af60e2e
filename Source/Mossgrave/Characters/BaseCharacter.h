#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Character.h"
#include "Characters/CharacterTypes.h"
#include "BaseCharacter.generated.h"

class AWeapon;
class UAnimMontage;
class UAttributeComponent;
class UParticleSystem;

// What the player character and the enemy share: attributes, the weapon, the current action, the target
// being fought with its warp targets, and the montages with their section lists.
UCLASS()
class MOSSGRAVE_API ABaseCharacter : public ACharacter
{
	GENERATED_BODY()

public:
	ABaseCharacter();

	virtual void Tick(float DeltaTime) override;

	UFUNCTION(BlueprintCallable)
	virtual void SetWeaponCollisionEnabled(TEnumAsByte<ECollisionEnabled::Type> CollisionType);

	// Public: a dying enemy clears the target of the character it was fighting.
	void ClearCombatTarget();

	UPROPERTY(EditAnywhere)
	UParticleSystem* HitParticles;

	UPROPERTY(VisibleAnywhere)
	AWeapon* EquippedWeapon;

	// Damage of the next weapon hit; the weapon reads it from its owner.
	float AttackDamage;

protected:
	virtual void BeginPlay() override;

	virtual void HandleDamage(float DamageAmount);
	virtual bool CanAttack();

	UFUNCTION(BlueprintCallable)
	virtual void AttackEnd();

	virtual void PlayMontageSection(UAnimMontage* Montage, const FName& SectionName);
	virtual void PlayHitReactMontage(const FName& SectionName);
	virtual FName SelectRandomSection(TArray<FName> Sections);

	// The section that the side of the hit selects: "FromFront", "FromBack", "FromLeft" or "FromRight".
	FName DirectionalHitReact(const FVector& ImpactPoint);
	void StopAttackMontage();

	UFUNCTION(BlueprintCallable)
	FVector GetRotationWarpTarget();

	UFUNCTION(BlueprintCallable)
	FVector GetTranslationWarpTarget();

	UFUNCTION(BlueprintCallable)
	void TurnOffCollision();

	UFUNCTION(BlueprintCallable)
	void TurnOnCollision();

	UPROPERTY(BlueprintReadWrite)
	EActionState ActionState;

	UPROPERTY(BlueprintReadWrite)
	bool bShouldRotate;

	UPROPERTY(EditAnywhere)
	double WarpTargetDistance;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UAttributeComponent* Attributes;

	// [0] the normal weapon, [1] the rum weapon, [2] the level-2 weapon.
	UPROPERTY(EditAnywhere)
	TArray<TSubclassOf<AWeapon>> WeaponClass;

	UPROPERTY(EditAnywhere)
	TArray<FName> AttackMontageSections;

	UPROPERTY(EditDefaultsOnly)
	UAnimMontage* AttackMontage;

	UPROPERTY(EditDefaultsOnly)
	UAnimMontage* AttackNoMotionMontage;

	UPROPERTY(EditAnywhere)
	TArray<FName> AirAttackMontageSections;

	UPROPERTY(EditDefaultsOnly)
	UAnimMontage* AirAttackMontage;

	UPROPERTY(EditDefaultsOnly)
	UAnimMontage* AirAttackNoMotionMontage;

	UPROPERTY(EditDefaultsOnly)
	UAnimMontage* DeathMontage;

	UPROPERTY(EditAnywhere)
	TArray<FName> DeathMontageSections;

	UPROPERTY(EditAnywhere)
	TArray<FName> HeavyAttackMontageSections;

	UPROPERTY(EditDefaultsOnly)
	UAnimMontage* HeavyAttackMontage;

	UPROPERTY(EditDefaultsOnly)
	UAnimMontage* HeavyAttackNoMotionMontage;

	UPROPERTY(EditDefaultsOnly)
	UAnimMontage* GreatAttackMontage;

	UPROPERTY(EditDefaultsOnly)
	UAnimMontage* GreatAttackNoMotionMontage;

	UPROPERTY(EditAnywhere)
	TArray<FName> DodgeMontageSections;

	UPROPERTY(EditDefaultsOnly)
	UAnimMontage* DodgeMontage;

	UPROPERTY(EditAnywhere)
	TArray<FName> ParryMontageSections;

	UPROPERTY(EditDefaultsOnly)
	UAnimMontage* ParryMontage;

	UPROPERTY(EditDefaultsOnly)
	UAnimMontage* HitReactMontage;

	UPROPERTY(EditAnywhere)
	TArray<FName> StumbleMontageSections;

	UPROPERTY(EditDefaultsOnly)
	UAnimMontage* StumbleMontage;

	UPROPERTY(BlueprintReadWrite)
	AActor* CombatTarget;
};
