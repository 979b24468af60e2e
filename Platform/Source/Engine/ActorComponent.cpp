/*
 * Takes a component through registration, activation, play and destruction, mostly on behalf of
 * its owning actor. The owner is found through the outers at construction, and the component joins
 * its list in PostInitProperties. Registration supplies the world and must come before BeginPlay;
 * being registered, active and in play are separate states. DestroyComponent ends play,
 * unregisters, leaves the owner and marks the object for collection.
 */
#include "Components/ActorComponent.h"
#include "ContentTickEvent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "TimerManager.h"

namespace
{
	// Shared by all components: one constructed later gets a higher number, starting from 1.
	uint64 LastComponentCreationOrder = 0;
}

UActorComponent::UActorComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, CreationOrder(++LastComponentCreationOrder)
{
	PrimaryComponentTick.Target = this;
	OwnerPrivate = GetTypedOuter<AActor>();
}

void UActorComponent::PostInitProperties()
{
	Super::PostInitProperties();
	if (OwnerPrivate)
	{
		// Joined only now, after construction and the copy of archetype values, so the owner never
		// lists a half-made component.
		OwnerPrivate->AddOwnedComponent(this);
	}
}

UWorld* UActorComponent::GetWorldUncached() const
{
	return OwnerPrivate ? OwnerPrivate->GetWorld() : Super::GetWorld();
}

void UActorComponent::BeginPlay()
{
	check(bRegistered && !bHasBegunPlay);
	bHasBegunPlay = true;
	// Only content classes can implement the event.
	if (!GetClass()->IsNative())
	{
		ReceiveBeginPlay();
	}
}

void UActorComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	(void)EndPlayReason;
	bHasBegunPlay = false;
	// The tick stops here although the component stays registered.
	RegisterAllComponentTickFunctions(false);
}

void UActorComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	(void)TickType;
	(void)ThisTickFunction;
	// As an actor's: raised only for a content class that implements it.
	if (const UClass* Class = GetClass(); !Class->IsNative() && HasContentTickEvent(*Class))
	{
		ReceiveTick(DeltaTime);
	}
}

bool UActorComponent::ShouldActivate() const
{
	return !bIsActive;
}

void UActorComponent::Activate(bool bReset)
{
	// With bReset, an active component goes through activation again.
	if (bReset || ShouldActivate())
	{
		SetComponentTickEnabled(true);
		bIsActive = true;
	}
}

void UActorComponent::Deactivate()
{
	// ShouldActivate is false exactly when the component is active.
	if (!ShouldActivate())
	{
		SetComponentTickEnabled(false);
		bIsActive = false;
	}
}

void UActorComponent::SetComponentTickEnabled(bool bEnabled)
{
	if (PrimaryComponentTick.bCanEverTick && !IsTemplate())
	{
		PrimaryComponentTick.SetTickFunctionEnable(bEnabled);
	}
}

void UActorComponent::RegisterAllComponentTickFunctions(bool bRegister)
{
	if (!bRegister)
	{
		PrimaryComponentTick.UnRegisterTickFunction();
	}
	else if (PrimaryComponentTick.bCanEverTick && !IsTemplate() && !PrimaryComponentTick.IsTickFunctionRegistered())
	{
		PrimaryComponentTick.Target = this;
		PrimaryComponentTick.RegisterTickFunction(GetWorld());
	}
}

void UActorComponent::RegisterComponent()
{
	if (bRegistered || bIsBeingDestroyed || IsTemplate() || IsPendingKillOrUnreachable() || !GetWorld())
	{
		return;
	}
	// Flag and world are set before OnRegister, which may need them; a nested RegisterComponent
	// then returns early.
	bRegistered = true;
	WorldPrivate = GetWorldUncached();
	OnRegister();
	// A component registered after its actor began play begins play at once.
	AActor* Owner = GetOwner();
	if (Owner && (Owner->HasActorBegunPlay() || Owner->IsActorBeginningPlay()) && !bHasBegunPlay)
	{
		// In the same order as AActor::BeginPlay: tick first, then play.
		RegisterAllComponentTickFunctions(true);
		BeginPlay();
	}
}

void UActorComponent::UnregisterComponent()
{
	if (!bRegistered)
	{
		return;
	}
	RegisterAllComponentTickFunctions(false);
	// Called while the component still counts as registered and has its world.
	OnUnregister();
	bRegistered = false;
	WorldPrivate = nullptr;
}

void UActorComponent::OnRegister()
{
	// Components of an actor still spawning are activated when it finishes.
	AActor* Owner = GetOwner();
	if (bAutoActivate && (!Owner || Owner->IsActorInitialized()))
	{
		Activate(true);
	}
}

void UActorComponent::OnUnregister()
{
}

void UActorComponent::DestroyComponent(bool bPromoteChildren)
{
	(void)bPromoteChildren;
	if (bIsBeingDestroyed)
	{
		return;
	}
	// Set first, so that callbacks during the teardown can neither destroy the component again nor
	// register it anew.
	bIsBeingDestroyed = true;
	if (bHasBegunPlay)
	{
		EndPlay(EEndPlayReason::Destroyed);
	}
	UnregisterComponent();
	if (UWorld* World = GetWorld())
	{
		// A timer left behind could still call into the destroyed component.
		World->GetTimerManager().ClearAllTimersForObject(this);
	}
	if (AActor* Owner = GetOwner())
	{
		Owner->RemoveOwnedComponent(this);
		// The actor must not keep a root that is about to be collected.
		if (Owner->GetRootComponent() == this)
		{
			Owner->SetRootComponent(nullptr);
		}
	}
	OnComponentDestroyed(false);
	// The memory stays until CollectGarbage runs, so loops over a copied component list can still
	// test this object.
	MarkAsGarbage();
}

void UActorComponent::OnComponentDestroyed(bool bDestroyingHierarchy)
{
	(void)bDestroyingHierarchy;
}
