/*
 * Notes each damage call and hit in the journal, then passes it on unchanged, so whatever the
 * breakable does in response comes after the line.
 */
#include "BreakableProbe.h"

float ABreakableProbe::TakeDamage(float DamageAmount, FDamageEvent const& DamageEvent, AController* EventInstigator, AActor* DamageCauser)
{
	// With no journal set the call just passes through.
	if (Journal)
	{
		Journal->Add(FString::Printf(TEXT("Damage %s %g"), *Label, DamageAmount));
	}
	return Super::TakeDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser);
}

void ABreakableProbe::GetHit_Implementation(const FVector& ImpactPoint, AActor* Hitter)
{
	if (Journal)
	{
		Journal->Add(FString(TEXT("GetHit ")) + Label);
	}
	Super::GetHit_Implementation(ImpactPoint, Hitter);
}
