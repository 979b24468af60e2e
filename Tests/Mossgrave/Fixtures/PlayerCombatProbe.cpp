/*
 * Appends each raised event to one list, so order and repeats both show.
 */
#include "PlayerCombatProbe.h"

void ACombatPlayerProbe::PlayStaminaAnimation_Implementation()
{
	Raised.Add(TEXT("PlayStaminaAnimation"));
}

void ACombatPlayerProbe::NostaminaSound_Implementation()
{
	Raised.Add(TEXT("NostaminaSound"));
}

void ACombatPlayerProbe::SlowMo_Implementation()
{
	// A damage of 20 reads "SlowMo at 20.0".
	Raised.Add(FString::Printf(TEXT("SlowMo at %s"), *FString::SanitizeFloat(AttackDamage)));
}
