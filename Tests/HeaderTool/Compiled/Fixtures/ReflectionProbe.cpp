#include "ReflectionProbe.h"

FString UReflectionProbe::Echo_Implementation(FString Text)
{
	++NativeEchoCalls;
	return Text + TEXT("!");
}
