#pragma once

#include "CoreMinimal.h"
#include "Characters/BaseCharacter.h"
#include "Characters/CharacterTypes.h"
#include "Engine/TimerHandle.h"
#include "Interfaces/HitInterface.h"
#include "Interfaces/PickupInterface.h"
#include "TestCharacter.generated.h"

class AController;
class AItem;
class UCameraComponent;
class UHUDOverlay;
class UInputAction;
class UInputComponent;
class UInputMappingContext;
class USoundBase;
class USpringArmComponent;
struct FDamageEvent;
struct FInputActionValue;

// The character the player controls, seen from behind: it walks, looks and jumps, fights with the light
// combo, heavy and air attacks, dodge and parry, collects pickups and uses them. Content's Blueprint fills
// the sounds, input assets, montages, weapon classes and damage values.
UCLASS()
class ATestCharacter : public ABaseCharacter, public IHitInterface, public IPickupInterface
{
	GENERATED_BODY()

	// A drink countdown runs.
	bool bPickupActive;

	FTimerHandle JumpCooldownTimer;

public:
	ATestCharacter();

protected:
	virtual void BeginPlay() override;

public:
	virtual void Tick(float DeltaTime) override;
	virtual float TakeDamage(float DamageAmount, FDamageEvent const& DamageEvent, AController* EventInstigator, AActor* DamageCauser) override;
	virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;
	// Checks the character's own state first; the engine's jump comes last.
	virtual void Jump() override;
	virtual void SetWeaponCollisionEnabled(TEnumAsByte<ECollisionEnabled::Type> CollisionType) override;

protected:
	virtual void AttackEnd() override;
	virtual void PlayMontageSection(UAnimMontage* Montage, const FName& SectionName) override;

public:
	virtual void GetHit_Implementation(const FVector& ImpactPoint, AActor* Hitter) override;
	virtual void SetOverlappingPickup(AItem* Item, FString PickupName) override;

	// Raised to content; the native bodies are empty.
	UFUNCTION(BlueprintNativeEvent)
	void PlayRumAnimation();

	UFUNCTION(BlueprintNativeEvent)
	void PlayBeerAnimation();

	UFUNCTION(BlueprintNativeEvent)
	void PlayVodkaAnimation();

	UFUNCTION(BlueprintNativeEvent)
	void PlayPeanutAnimation();

	UFUNCTION(BlueprintNativeEvent)
	void NostaminaSound();

	UFUNCTION(BlueprintNativeEvent)
	void SlowMo();

	UFUNCTION(BlueprintNativeEvent)
	void StopTimerSound();

	UFUNCTION(BlueprintNativeEvent)
	void PlayHealthAnimation();

	UFUNCTION(BlueprintNativeEvent)
	void PlayTimerSound();

	UFUNCTION(BlueprintNativeEvent)
	void PlayStaminaAnimation();

	UFUNCTION(BlueprintCallable)
	void BombDamage();

	UFUNCTION(BlueprintCallable)
	void SplashDamage();

	UFUNCTION(BlueprintCallable)
	void SetHealth(float Health);

	UFUNCTION(BlueprintCallable)
	void SetStamina(float Stamina);

	UFUNCTION(BlueprintCallable)
	void RespawnPlayer();

	UFUNCTION(BlueprintCallable)
	void EndPickup();

	UFUNCTION(BlueprintCallable)
	void RemovePickups();

	UFUNCTION(BlueprintCallable)
	void SetPickupAmmount(float Ammount, FString Name);

	UFUNCTION(BlueprintCallable)
	void ResetAttackNumber();

	UFUNCTION(BlueprintCallable)
	void PlayReactMotnage();

	UPROPERTY(EditAnywhere)
	FTimerHandle PickupTimer;

	UPROPERTY(EditAnywhere)
	USoundBase* PickupSound;

	UPROPERTY(EditAnywhere)
	USoundBase* PeanutPickupSound;

	// Not played here; for content.
	UPROPERTY(EditAnywhere)
	USoundBase* ErrorSound;

	UPROPERTY(EditAnywhere)
	USoundBase* HealSound;

	UPROPERTY(EditAnywhere)
	USoundBase* GruntSound;

	UPROPERTY(EditAnywhere)
	int32 LightAttackDamageAmmount;

	UPROPERTY(EditAnywhere)
	int32 HeavyAttackDamageAmmount;

	UPROPERTY(BlueprintReadWrite)
	bool IsInAir;

	UPROPERTY(BlueprintReadWrite)
	bool bDead;

	UPROPERTY(BlueprintReadWrite)
	bool bShouldNotMove;

	UPROPERTY(BlueprintReadWrite)
	bool bShouldgetHit;

	UPROPERTY(BlueprintReadWrite)
	bool bCanQuickDodge;

	UPROPERTY(BlueprintReadWrite)
	EPickupState PickupState;

	UPROPERTY(BlueprintReadWrite)
	bool bIsStumbling;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bShouldRegenStamina;

	UPROPERTY(BlueprintReadWrite)
	bool bDoubleAttack;

	// False during the jump cooldown.
	UPROPERTY(BlueprintReadWrite)
	bool bCanJump;

	// The normal weapon is WeaponClass [2] instead of [0].
	UPROPERTY(BlueprintReadWrite)
	bool bIsLevel2;

	UPROPERTY(BlueprintReadWrite)
	bool bParryStumble;

	UPROPERTY(BlueprintReadWrite)
	bool bCanQuickAttack;

	UPROPERTY(BlueprintReadWrite)
	bool bAttack1;

	UPROPERTY(BlueprintReadWrite)
	bool bDodged;

	UPROPERTY(BlueprintReadWrite)
	bool bAttackInterupt;

	// The next step of the light combo, 0 to 3.
	UPROPERTY(BlueprintReadWrite)
	int32 iAttackNumber;

protected:
	void Move(const FInputActionValue& Value);
	void Look(const FInputActionValue& Value);
	void LightAttackInput(const FInputActionValue& Value);
	void HeavyAttackInput(const FInputActionValue& Value);
	void DodgeInput(const FInputActionValue& Value);
	void ParryInput(const FInputActionValue& Value);
	void EatPeanuts(const FInputActionValue& Value);
	void DrinkVodka(const FInputActionValue& Value);
	void DrinkBeer(const FInputActionValue& Value);
	void DrinkRum(const FInputActionValue& Value);
	void CheckSlowMo();
	void StartPickupTimer();
	void EndJumpCooldown();

	UFUNCTION(BlueprintCallable)
	void ToFar();

	UPROPERTY(EditAnywhere)
	USoundBase* HitSound;

private:
	// A bomb's or a splash's damage: a fixed half in the beer state, whatever the beer rate for weapon hits.
	void TakeAreaDamage(float Damage);

	FTimerHandle AttackResetTimer;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, meta = (AllowPrivateAccess = "true"))
	USpringArmComponent* CameraBoom;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, meta = (AllowPrivateAccess = "true"))
	UCameraComponent* FollowCamera;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, meta = (AllowPrivateAccess = "true"))
	UInputMappingContext* DefaultMappingContext;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, meta = (AllowPrivateAccess = "true"))
	UInputAction* JumpAction;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, meta = (AllowPrivateAccess = "true"))
	UInputAction* MoveAction;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, meta = (AllowPrivateAccess = "true"))
	UInputAction* LookAction;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, meta = (AllowPrivateAccess = "true"))
	UInputAction* LightAttackAction;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, meta = (AllowPrivateAccess = "true"))
	UInputAction* HeavyAttackAction;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, meta = (AllowPrivateAccess = "true"))
	UInputAction* DodgeAction;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, meta = (AllowPrivateAccess = "true"))
	UInputAction* ParryAction;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, meta = (AllowPrivateAccess = "true"))
	UInputAction* Pickup1Action;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, meta = (AllowPrivateAccess = "true"))
	UInputAction* Pickup2Action;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, meta = (AllowPrivateAccess = "true"))
	UInputAction* Pickup3Action;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, meta = (AllowPrivateAccess = "true"))
	UInputAction* Pickup4Action;

	// Taken from the HUD when play begins; every overlay update is skipped while it is empty.
	UPROPERTY()
	UHUDOverlay* GameOverlay;
};
