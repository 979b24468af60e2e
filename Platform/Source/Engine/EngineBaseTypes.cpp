/*
 * Keeps tick functions on or off their world's tick list and passes each tick on to an actor or
 * component. Registering and enabling only set flags; UpdateTickListMembership then brings the
 * list in line with ShouldTick. A set TickLevel is taken as the sign that the function is listed,
 * while TickWorld tells where to add it.
 */
#include "Engine/EngineBaseTypes.h"
#include "Components/ActorComponent.h"
#include "Engine/TickTaskLevel.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

// Copies the settings but not the registration, the world or the place in a list, which belong to
// the original alone.
FTickFunction::FTickFunction(const FTickFunction& Other)
	: bCanEverTick(Other.bCanEverTick)
	, bStartWithTickEnabled(Other.bStartWithTickEnabled)
	, bTickEnabled(Other.bTickEnabled)
{
}

FTickFunction& FTickFunction::operator=(const FTickFunction& Other)
{
	bCanEverTick = Other.bCanEverTick;
	bStartWithTickEnabled = Other.bStartWithTickEnabled;
	// The enabled flag goes through the setter so that this function's own list membership follows
	// the new value.
	SetTickFunctionEnable(Other.bTickEnabled);
	return *this;
}

FTickFunction::~FTickFunction()
{
	// The list refers to the function itself, so it has to let go before the memory does.
	if (TickLevel)
	{
		TickLevel->RemoveTickFunction(*this);
	}
}

void FTickFunction::RegisterTickFunction(UWorld* InWorld)
{
	if (bRegistered)
	{
		return;
	}
	// An enable made before registration is kept: false or true gives true. A start flag of true
	// also wins over an earlier disable.
	bTickEnabled = bStartWithTickEnabled || bTickEnabled;
	bRegistered = true;
	TickWorld = InWorld;
	UpdateTickListMembership();
}

void FTickFunction::UnRegisterTickFunction()
{
	bRegistered = false;
	UpdateTickListMembership();
	TickWorld.Reset();
}

void FTickFunction::SetTickFunctionEnable(bool bInEnabled)
{
	bTickEnabled = bInEnabled;
	UpdateTickListMembership();
}

void FTickFunction::UpdateTickListMembership()
{
	if (!ShouldTick())
	{
		if (TickLevel)
		{
			TickLevel->RemoveTickFunction(*this);
		}
	}
	// Even a world marked as garbage: it is torn down after its actors end play.
	else if (UWorld* World = TickWorld.Get(true); World && !TickLevel)
	{
		World->GetTickTaskLevel().AddTickFunction(*this);
	}
}

void FActorTickFunction::ExecuteTick(float DeltaTime, ELevelTick TickType)
{
	if (Target && !Target->IsPendingKillOrUnreachable() && !Target->IsActorBeingDestroyed())
	{
		Target->TickActor(DeltaTime, TickType, *this);
	}
}

void FActorTickFunction::GetTickOrder(uint64& OutMajor, uint64& OutMinor) const
{
	OutMajor = Target ? Target->GetSpawnOrder() : 0;
	OutMinor = 0;
}

void FActorComponentTickFunction::ExecuteTick(float DeltaTime, ELevelTick TickType)
{
	// A component must be registered as well as alive to be ticked.
	if (Target && Target->IsRegistered() && !Target->IsPendingKillOrUnreachable() && !Target->IsBeingDestroyed())
	{
		Target->TickComponent(DeltaTime, TickType, this);
	}
}

void FActorComponentTickFunction::GetTickOrder(uint64& OutMajor, uint64& OutMinor) const
{
	const AActor* Owner = Target ? Target->GetOwner() : nullptr;
	// Components share the major key of their owner, whose own tick has 0 as its minor key;
	// creation order then sorts the components of one actor. Without an owner the major key is 0.
	OutMajor = Owner ? Owner->GetSpawnOrder() : 0;
	OutMinor = Target ? Target->GetCreationOrder() : 0;
}
