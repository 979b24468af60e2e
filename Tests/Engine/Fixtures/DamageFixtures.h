/*
 * Provides an actor that counts its TakeDamage calls and keeps the values of the latest one, with
 * an empty damage type that tests can tell apart from the base type.
 */
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "GameFramework/DamageType.h"
#include "DamageFixtures.generated.h"

UCLASS()
class UFireDamageType : public UDamageType
{
	GENERATED_BODY()
};

// Damage as it reaches TakeDamage.
UCLASS()
class ADamageTarget : public AActor
{
	GENERATED_BODY()

public:
	float TakeDamage(float DamageAmount, FDamageEvent const& DamageEvent, AController* EventInstigator, AActor* DamageCauser) override;

	int32 Calls = 0;
	float LastAmount = 0.f;
	float LastResult = 0.f;
	UClass* LastDamageType = nullptr;
	AController* LastInstigator = nullptr;
	AActor* LastCauser = nullptr;
};
