#pragma once

#include "CoreMinimal.h"
#include "Characters/TestCharacter.h"
#include "DrinkerProbe.generated.h"

class UAttributeComponent;

// The player character writing each event it raises to content, and each damage that its TakeDamage
// reports as applied, into the world's event log as "Event" records, in order with what the overlay shows.
UCLASS()
class ADrinkerProbe : public ATestCharacter
{
	GENERATED_BODY()

public:
	float TakeDamage(float DamageAmount, FDamageEvent const& DamageEvent, AController* EventInstigator, AActor* DamageCauser) override;

	void PlayRumAnimation_Implementation() override;
	void PlayBeerAnimation_Implementation() override;
	void PlayVodkaAnimation_Implementation() override;
	void PlayPeanutAnimation_Implementation() override;
	void StopTimerSound_Implementation() override;
	void PlayHealthAnimation_Implementation() override;
	void PlayTimerSound_Implementation() override;

	UAttributeComponent* GetAttributes() const { return Attributes; }
	EActionState& State() { return ActionState; }
	AActor*& Target() { return CombatTarget; }
	bool& ShouldRotate() { return bShouldRotate; }
	TArray<TSubclassOf<AWeapon>>& WeaponClasses() { return WeaponClass; }

private:
	void RecordEvent(const FString& Text) const;
};
