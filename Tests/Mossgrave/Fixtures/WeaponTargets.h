#pragma once

#include "CoreMinimal.h"
#include "Characters/BaseCharacter.h"
#include "Components/BoxComponent.h"
#include "GameFramework/Actor.h"
#include "Interfaces/HitInterface.h"
#include "Items/Item.h"
#include "WeaponTargets.generated.h"

// A box-rooted target that writes each damage call it takes into a shared journal as
// "Damage <Label> <amount>".
UCLASS()
class ADamageDummy : public AActor
{
	GENERATED_BODY()

public:
	ADamageDummy();

	float TakeDamage(float DamageAmount, FDamageEvent const& DamageEvent, AController* EventInstigator, AActor* DamageCauser) override;

	UPROPERTY()
	UBoxComponent* Body = nullptr;

	FString Label;
	TArray<FString>* Journal = nullptr;
	AActor* LastDamageCauser = nullptr;
	AController* LastEventInstigator = nullptr;
};

// The same target implementing the hit interface natively; writes "GetHit <Label>".
UCLASS()
class AHitDummy : public ADamageDummy, public IHitInterface
{
	GENERATED_BODY()

public:
	void GetHit_Implementation(const FVector& ImpactPoint, AActor* Hitter) override;

	FVector LastImpactPoint;
	AActor* LastHitter = nullptr;
};

// A wielder whose weapon switch does what the characters' switch does: set the box's collision, then let
// every actor be struck again. Its Guard box sits on the weapon's trace path when enabled.
UCLASS()
class AWielderDummy : public ABaseCharacter
{
	GENERATED_BODY()

public:
	AWielderDummy();

	void SetWeaponCollisionEnabled(TEnumAsByte<ECollisionEnabled::Type> CollisionType) override;

	UPROPERTY()
	UBoxComponent* Guard = nullptr;
};

// The item base with its motion helpers opened to the tests.
UCLASS()
class AItemProbe : public AItem
{
	GENERATED_BODY()

public:
	using AItem::TransformedCos;
	using AItem::TransformedSin;
};
