#include "Engine/EngineBaseTypes.h"
#include "Components/ActorComponent.h"
#include "GameFramework/Actor.h"

void FTickFunction::RegisterTickFunction()
{
	bTickEnabled = bStartWithTickEnabled || bTickEnabled;
	bRegistered = true;
}

void FActorTickFunction::ExecuteTick(float DeltaTime, ELevelTick TickType)
{
	if (Target && !Target->IsPendingKillOrUnreachable() && !Target->IsActorBeingDestroyed())
	{
		Target->TickActor(DeltaTime, TickType, *this);
	}
}

void FActorComponentTickFunction::ExecuteTick(float DeltaTime, ELevelTick TickType)
{
	if (Target && Target->IsRegistered() && !Target->IsPendingKillOrUnreachable() && !Target->IsBeingDestroyed())
	{
		Target->TickComponent(DeltaTime, TickType, this);
	}
}
