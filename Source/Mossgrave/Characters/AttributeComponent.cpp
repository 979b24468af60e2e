/*
 * Holds a character's health, stamina and pickup counts and does the arithmetic on them. Costs and
 * pickups are chosen by name, and a name that matches nothing falls through to a default instead
 * of failing. The component does not decide whether an action is affordable or when time passes:
 * its owner compares costs first, calls the time-based methods from its own tick and then reads
 * the percentages for the display.
 */
#include "Characters/AttributeComponent.h"

UAttributeComponent::UAttributeComponent()
	: DodgeCost(15.f)
	, HeavyAttackCost(25.f)
	, PickupCost(10.f)
	, StaminaRegenRate(2.f)
	, BeerDamageRate(0.25f)
	, VodkaWalkingSpeed(800.f)
	, NormalWalkingSpeed(500.f)
	, RumDamageAmmount(2.f)
	, PickupMaxTime(10.f)
	, PickupCurrentTime(10.f)
	, Health(100.f)
	, MaxHealth(100.f)
	, Stamina(100.f)
	, MaxStamina(100.f)
	, BombDamage(5.f)
	, SplashDamage(25.f)
	, RumAmmount(0)
	, VodkaAmmount(0)
	, BeerAmmount(0)
	, PeanutsAmmount(0)
{
	PrimaryComponentTick.bCanEverTick = true;
}

void UAttributeComponent::BeginPlay()
{
	Super::BeginPlay();
}

// Nothing is regenerated or counted down here; the owning character passes its own DeltaTime to
// RegenStamina and CountDownPickupTime.
void UAttributeComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
}

float UAttributeComponent::GetActiveHealth()
{
	return Health;
}

void UAttributeComponent::ReceiveDamage(float Damage)
{
	Health = FMath::Clamp(Health - Damage, 0.f, MaxHealth);
}

void UAttributeComponent::Heal(float Amount)
{
	Health = FMath::Clamp(Health + Amount, 0.f, MaxHealth);
}

void UAttributeComponent::SetHealthValue(float Value)
{
	Health = FMath::Clamp(Value, 0.f, MaxHealth);
}

void UAttributeComponent::SetStaminaValue(float Value)
{
	Stamina = FMath::Clamp(Value, 0.f, MaxStamina);
}

void UAttributeComponent::UseStamina(FString ActionName)
{
	// Stays 0 for an unknown action, which then costs nothing.
	float Cost = 0.f;
	if (ActionName == TEXT("Dodge"))
	{
		Cost = DodgeCost;
	}
	else if (ActionName == TEXT("HeavyAttack"))
	{
		Cost = HeavyAttackCost;
	}
	else if (ActionName == TEXT("ALL"))
	{
		Cost = 100.f;
	}
	// A cost above what is left empties the bar without an error: 10 less 25 gives 0. Callers
	// therefore compare the cost with Stamina beforehand.
	Stamina = FMath::Clamp(Stamina - Cost, 0.f, MaxStamina);
}

void UAttributeComponent::AddPickupStamina(FString SourceName)
{
	const float Gain = SourceName == TEXT("Pickup") ? PickupCost : 0.f;
	Stamina = FMath::Clamp(Stamina + Gain, 0.f, MaxStamina);
}

void UAttributeComponent::RegenStamina(float DeltaTime)
{
	// The rate is per second: at the default 2, an empty bar of 100 fills in 50 seconds.
	Stamina = FMath::Clamp(Stamina + DeltaTime * StaminaRegenRate, 0.f, MaxStamina);
}

void UAttributeComponent::CountDownPickupTime(float DeltaTime)
{
	PickupCurrentTime = FMath::Clamp(PickupCurrentTime - DeltaTime, 0.f, PickupMaxTime);
}

float UAttributeComponent::GetHealthPercent()
{
	return Health / MaxHealth;
}

float UAttributeComponent::GetStaminaPercent()
{
	return Stamina / MaxStamina;
}

float UAttributeComponent::GetPickupTimePercent()
{
	return PickupCurrentTime / PickupMaxTime;
}

bool UAttributeComponent::IsAlive()
{
	return Health > 0.f;
}

// Returns a reference, so that AddPickup and SpendPickup change the member itself.
int32& UAttributeComponent::PickupCount(const FString& PickupName)
{
	if (PickupName == TEXT("Vodka"))
	{
		return VodkaAmmount;
	}
	if (PickupName == TEXT("Rum"))
	{
		return RumAmmount;
	}
	if (PickupName == TEXT("Beer"))
	{
		return BeerAmmount;
	}
	return PeanutsAmmount;
}

void UAttributeComponent::AddPickup(FString PickupName)
{
	++PickupCount(PickupName);
}

void UAttributeComponent::SpendPickup(FString PickupName)
{
	int32& Count = PickupCount(PickupName);
	if (Count >= 1)
	{
		--Count;
	}
}

// The cast drops the fraction, so 2.9 sets each count to 2.
void UAttributeComponent::SetAllPickups(FString PickupName, float Value)
{
	// Content may pass any float; beyond int32 the conversion would be undefined, so it saturates, and NaN counts 0.
	const int32 Count = FMath::IsNaN(Value) ? 0
		: static_cast<int32>(FMath::Clamp(static_cast<double>(Value), static_cast<double>(MIN_int32), static_cast<double>(MAX_int32)));
	RumAmmount = Count;
	VodkaAmmount = Count;
	BeerAmmount = Count;
	PeanutsAmmount = Count;
}

void UAttributeComponent::ClearAllPickups()
{
	RumAmmount = 0;
	VodkaAmmount = 0;
	BeerAmmount = 0;
	PeanutsAmmount = 0;
}
