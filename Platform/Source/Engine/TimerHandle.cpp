/*
 * Prints the packed handle value as an unsigned decimal number.
 */
#include "Engine/TimerHandle.h"

FString FTimerHandle::ToString() const
{
	return FString::Printf(TEXT("%llu"), static_cast<unsigned long long>(Handle));
}
