/*
 * Holds the native bodies that run when content overrides neither event.
 */
#include "ReflectionProbe.h"

FString UReflectionProbe::Echo_Implementation(FString Text)
{
	++NativeEchoCalls;
	return Text + TEXT("!");
}

void UReflectionProbe::Retune_Implementation(ECollisionEnabled::Type NewType)
{
	Collision = NewType;
}
