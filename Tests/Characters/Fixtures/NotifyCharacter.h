#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Character.h"
#include "NotifyCharacter.generated.h"

class UBoxComponent;

// A character with the reflected functions that montage notifies call, each recording its call with
// the world time.
UCLASS()
class ANotifyCharacter : public ACharacter
{
	GENERATED_BODY()

public:
	ANotifyCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable)
	void AttackEnd();

	UFUNCTION(BlueprintCallable)
	void SetWeaponCollisionEnabled(TEnumAsByte<ECollisionEnabled::Type> CollisionType);

	UFUNCTION(BlueprintCallable)
	void TurnOnCollision();

	UFUNCTION(BlueprintCallable)
	void Stagger(float Strength, FName BoneName, bool bHeavy);

	// Stops every montage of the mesh, as a handler that ends an attack early would.
	UFUNCTION(BlueprintCallable)
	void StopAllMontages();

	UPROPERTY(VisibleAnywhere)
	UBoxComponent* WeaponBox = nullptr;

	// "AttackEnd@0.517", "Stagger(2.5, spine, true)@1.267": what was called, at what world time.
	TArray<FString> Calls;

	// The names of the calls, without their times.
	TArray<FString> CallNames() const;

private:
	void RecordCall(const FString& Call);
};
