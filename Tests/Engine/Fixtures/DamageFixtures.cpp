/*
 * Runs the base class's damage handling first, then keeps its result beside the arguments
 * received, and returns that result unchanged.
 */
#include "DamageFixtures.h"
#include "Engine/DamageEvents.h"

float ADamageTarget::TakeDamage(float DamageAmount, FDamageEvent const& DamageEvent, AController* EventInstigator, AActor* DamageCauser)
{
	LastResult = Super::TakeDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser);
	++Calls;
	LastAmount = DamageAmount;
	LastDamageType = *DamageEvent.DamageTypeClass;
	LastInstigator = EventInstigator;
	LastCauser = DamageCauser;
	return LastResult;
}
