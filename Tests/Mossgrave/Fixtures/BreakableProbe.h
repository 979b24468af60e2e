#pragma once

#include "CoreMinimal.h"
#include "Items/BreakableActor.h"
#include "BreakableProbe.generated.h"

// The breakable as it is, writing into a shared journal each damage call it takes ("Damage <Label>
// <amount>") and each hit ("GetHit <Label>") before the breakable handles it.
UCLASS()
class ABreakableProbe : public ABreakableActor
{
	GENERATED_BODY()

public:
	float TakeDamage(float DamageAmount, FDamageEvent const& DamageEvent, AController* EventInstigator, AActor* DamageCauser) override;
	void GetHit_Implementation(const FVector& ImpactPoint, AActor* Hitter) override;

	FString Label;
	TArray<FString>* Journal = nullptr;
};
