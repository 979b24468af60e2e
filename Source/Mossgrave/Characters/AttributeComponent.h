#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "AttributeComponent.generated.h"

// A character's numbers: health, stamina, the costs and rates of the player's actions and drinks, and the
// stock of pickups. Every write of health, stamina or the drink countdown is clamped to [0, its maximum].
// It raises no events: callers update the overlay or health bar themselves.
UCLASS()
class MOSSGRAVE_API UAttributeComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UAttributeComponent();

	virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	UFUNCTION(BlueprintCallable)
	float GetActiveHealth();

	void ReceiveDamage(float Damage);
	void Heal(float Amount);
	void SetHealthValue(float Value);
	void SetStaminaValue(float Value);
	void UseStamina(FString ActionName);
	void AddPickupStamina(FString SourceName);
	void RegenStamina(float DeltaTime);
	void CountDownPickupTime(float DeltaTime);
	float GetHealthPercent();
	float GetStaminaPercent();
	float GetPickupTimePercent();
	bool IsAlive();
	void AddPickup(FString PickupName);
	void SpendPickup(FString PickupName);
	void SetAllPickups(FString PickupName, float Value);
	void ClearAllPickups();

	FORCEINLINE float GetDodgeCost() const { return DodgeCost; }
	FORCEINLINE float GetHeavyAttackCost() const { return HeavyAttackCost; }
	FORCEINLINE float GetBeerDamageRate() const { return BeerDamageRate; }
	FORCEINLINE float GetVodkaWalkingSpeed() const { return VodkaWalkingSpeed; }
	FORCEINLINE float GetNormalWalkingSpeed() const { return NormalWalkingSpeed; }
	FORCEINLINE float GetRumDamageAmmount() const { return RumDamageAmmount; }
	FORCEINLINE float GetPickupMaxTime() const { return PickupMaxTime; }
	FORCEINLINE float GetHealth() const { return Health; }
	FORCEINLINE float GetMaxHealth() const { return MaxHealth; }
	FORCEINLINE float GetStamina() const { return Stamina; }
	FORCEINLINE float GetBombDamage() const { return BombDamage; }
	FORCEINLINE float GetSplashDamage() const { return SplashDamage; }
	FORCEINLINE int32 GetRumAmmount() const { return RumAmmount; }
	FORCEINLINE int32 GetVodkaAmmount() const { return VodkaAmmount; }
	FORCEINLINE int32 GetBeerAmmount() const { return BeerAmmount; }
	FORCEINLINE int32 GetPeanutsAmmount() const { return PeanutsAmmount; }
	// A drink effect starts with its full time.
	FORCEINLINE void ResetPickupCurrentTime() { PickupCurrentTime = PickupMaxTime; }

protected:
	virtual void BeginPlay() override;

	UPROPERTY(EditAnywhere)
	float DodgeCost;

	UPROPERTY(EditAnywhere)
	float HeavyAttackCost;

	UPROPERTY(EditAnywhere)
	float PickupCost;

	UPROPERTY(EditAnywhere)
	float StaminaRegenRate;

	UPROPERTY(EditAnywhere)
	float BeerDamageRate;

	UPROPERTY(EditAnywhere)
	float VodkaWalkingSpeed;

	UPROPERTY(EditAnywhere)
	float NormalWalkingSpeed;

	UPROPERTY(EditAnywhere)
	float RumDamageAmmount;

	UPROPERTY(EditAnywhere)
	float PickupMaxTime;

	UPROPERTY(EditAnywhere)
	float PickupCurrentTime;

private:
	// The count that a pickup type name selects: any name that is no drink counts as peanuts.
	int32& PickupCount(const FString& PickupName);

	UPROPERTY(EditAnywhere)
	float Health;

	UPROPERTY(EditAnywhere)
	float MaxHealth;

	UPROPERTY(EditAnywhere)
	float Stamina;

	UPROPERTY(EditAnywhere)
	float MaxStamina;

	UPROPERTY(EditAnywhere)
	float BombDamage;

	UPROPERTY(EditAnywhere)
	float SplashDamage;

	UPROPERTY(EditAnywhere)
	int32 RumAmmount;

	UPROPERTY(EditAnywhere)
	int32 VodkaAmmount;

	UPROPERTY(EditAnywhere)
	int32 BeerAmmount;

	UPROPERTY(EditAnywhere)
	int32 PeanutsAmmount;
};
