/*
 * Turns the player's content events and applied damage into "Event" records, all written through
 * RecordEvent. The event bodies record and do nothing else.
 */
#include "DrinkerProbe.h"
#include "Headless/GameEventLog.h"

namespace
{
	const FName NAME_Event(TEXT("Event"));
}

float ADrinkerProbe::TakeDamage(float DamageAmount, FDamageEvent const& DamageEvent, AController* EventInstigator, AActor* DamageCauser)
{
	// The base runs first because the record needs its return value. Events raised while it runs
	// are therefore logged before the damage line. SanitizeFloat keeps a decimal, so 20 is written
	// as "TakeDamage 20.0".
	const float Applied = Super::TakeDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser);
	RecordEvent(FString::Printf(TEXT("TakeDamage %s"), *FString::SanitizeFloat(Applied)));
	return Applied;
}

void ADrinkerProbe::PlayRumAnimation_Implementation()
{
	RecordEvent(TEXT("PlayRumAnimation"));
}

void ADrinkerProbe::PlayBeerAnimation_Implementation()
{
	RecordEvent(TEXT("PlayBeerAnimation"));
}

void ADrinkerProbe::PlayVodkaAnimation_Implementation()
{
	RecordEvent(TEXT("PlayVodkaAnimation"));
}

void ADrinkerProbe::PlayPeanutAnimation_Implementation()
{
	RecordEvent(TEXT("PlayPeanutAnimation"));
}

void ADrinkerProbe::StopTimerSound_Implementation()
{
	RecordEvent(TEXT("StopTimerSound"));
}

void ADrinkerProbe::PlayHealthAnimation_Implementation()
{
	RecordEvent(TEXT("PlayHealthAnimation"));
}

void ADrinkerProbe::PlayTimerSound_Implementation()
{
	RecordEvent(TEXT("PlayTimerSound"));
}

void ADrinkerProbe::RecordEvent(const FString& Text) const
{
	// Passing the world keeps the records of separate test worlds apart.
	FGameEventLog::Record(GetWorld(), NAME_Event, this, Text);
}
