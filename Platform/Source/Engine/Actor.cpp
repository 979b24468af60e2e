/*
 * Carries an actor from spawning through play to destruction, and answers questions about its
 * place through its root component. PostSpawnInitialize places the root, registers and activates
 * the components and marks the actor initialised; DispatchBeginPlay then starts play and EndPlay
 * stops it. BeginPlayState guards these steps, and a Destroy during BeginPlay waits until that has
 * returned. Loops that register, start or stop components walk a copy of OwnedComponents, since
 * such calls can add or remove entries. Without a root, the getters give neutral values and the
 * moves do nothing.
 */
#include "Components/PrimitiveComponent.h"
#include "ContentTickEvent.h"
#include "OverlapEventQueue.h"
#include "GameFramework/Actor.h"
#include "Components/CapsuleComponent.h"
#include "Components/ActorComponent.h"
#include "Engine/DamageEvents.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "TimerManager.h"

DEFINE_LOG_CATEGORY_STATIC(LogActor, Log, All);

AActor::AActor()
{
	PrimaryActorTick.Target = this;
}

AActor::AActor(const FObjectInitializer& ObjectInitializer)
	: AActor()
{
	(void)ObjectInitializer;
}

UWorld* AActor::GetWorld() const
{
	// Class defaults and archetypes have no world, so the null checks in DispatchBeginPlay,
	// SetLifeSpan and Destroy keep them out of play.
	return HasAnyFlags(RF_ClassDefaultObject | RF_ArchetypeObject) ? nullptr : Super::GetWorld();
}

void AActor::BeginDestroy()
{
	// An actor collected while still in its world's list must leave it now, or the list would
	// point at freed memory.
	if (WorldActorIndex != INDEX_NONE)
	{
		if (UWorld* World = GetWorld())
		{
			World->RemoveFromActorList(this);
		}
	}
	Super::BeginDestroy();
}

FTimerManager& AActor::GetWorldTimerManager() const
{
	UWorld* World = GetWorld();
	checkf(World, TEXT("%s has no world and so no timer manager"), *GetPathName());
	return World->GetTimerManager();
}

bool AActor::ActorHasTag(FName Tag) const
{
	// NAME_None never matches, even if Tags holds such an entry.
	return Tag != NAME_None && Tags.Contains(Tag);
}

void AActor::PostSpawnInitialize(const FTransform& SpawnTransform, AActor* InOwner, APawn* InInstigator)
{
	// Owner and instigator are set first, so that the component callbacks below can already read
	// them.
	SetOwner(InOwner);
	SetInstigator(InInstigator);
	// The root keeps the offset its archetype gives it, on top of where the actor is spawned.
	if (RootComponent)
	{
		// Done before registration, so that components register at their final place. With an
		// offset of (0, 0, 50) and a spawn at (100, 0, 0) without rotation or scale, the root
		// lands at (100, 0, 50).
		RootComponent->SetWorldTransform(RootComponent->GetRelativeTransform() * SpawnTransform);
	}
	{
		// The overlaps the new components start in go out once the actor has initialised its components
		// (and bound its handlers).
		FScopedOverlapDispatch OverlapDispatch(GetWorld());
		RegisterAllComponents();
		InitializeComponents();
		PostInitializeComponents();
	}
	// Until now OnRegister left activation to InitializeComponents; a component registered from
	// here on activates itself.
	bActorInitialized = true;
}

void AActor::FinishSpawning(const FTransform& Transform)
{
	if (UWorld* World = GetWorld())
	{
		World->FinishSpawningActor(this, Transform);
	}
}

void AActor::InitializeComponents()
{
	for (UActorComponent* Component : TArray<UActorComponent*>(OwnedComponents))
	{
		// One that is already active is skipped, as Activate(true) would run its activation again.
		if (Component->IsRegistered() && Component->bAutoActivate && !Component->IsActive())
		{
			Component->Activate(true);
		}
	}
}

void AActor::PostInitializeComponents()
{
}

void AActor::DispatchBeginPlay(bool bFromLevelStreaming)
{
	(void)bFromLevelStreaming;
	// Play starts only from HasNotBegunPlay, so a second call does nothing until EndPlay has set
	// the state back.
	if (BeginPlayState != EBeginPlayState::HasNotBegunPlay || bActorIsBeingDestroyed || IsPendingKillOrUnreachable() || !GetWorld())
	{
		return;
	}
	BeginPlayState = EBeginPlayState::BeginningPlay;
	BeginPlay();
	// If EndPlay ran inside BeginPlay, the state is HasNotBegunPlay again and must stay so.
	if (BeginPlayState == EBeginPlayState::BeginningPlay)
	{
		BeginPlayState = EBeginPlayState::HasBegunPlay;
	}
	// Destroy only noted the request while BeginPlay ran. The state has moved on by now, so this
	// call is not put off again.
	if (bActorWantsDestroyDuringBeginPlay)
	{
		bActorWantsDestroyDuringBeginPlay = false;
		Destroy();
	}
}

void AActor::BeginPlay()
{
	// Starts the timer for a life span that was set before play; zero starts none.
	SetLifeSpan(InitialLifeSpan);
	if (PrimaryActorTick.bCanEverTick)
	{
		PrimaryActorTick.Target = this;
		PrimaryActorTick.RegisterTickFunction(GetWorld());
	}
	for (UActorComponent* Component : TArray<UActorComponent*>(OwnedComponents))
	{
		// An earlier component's BeginPlay may have registered this one, which begins its play at
		// once, or destroyed it. Both cases are still in the copied list and are skipped here.
		if (Component->IsRegistered() && !Component->HasBegunPlay() && !Component->IsBeingDestroyed())
		{
			// Ticks are registered before the component's BeginPlay, so that it can already switch
			// its tick off.
			Component->RegisterAllComponentTickFunctions(true);
			Component->BeginPlay();
		}
	}
	// Only content classes can implement the event.
	if (!GetClass()->IsNative())
	{
		// Raised last, when the components have begun play.
		ReceiveBeginPlay();
	}
}

void AActor::RouteEndPlay(const EEndPlayReason::Type EndPlayReason)
{
	// An actor still inside BeginPlay counts too: its tick and some components may already be
	// running.
	if (HasActorBegunPlay() || IsActorBeginningPlay())
	{
		EndPlay(EndPlayReason);
	}
}

void AActor::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (BeginPlayState == EBeginPlayState::HasNotBegunPlay)
	{
		return;
	}
	// Set before the components are told, so that a nested call to EndPlay returns at once. It
	// also lets the actor begin play again later.
	BeginPlayState = EBeginPlayState::HasNotBegunPlay;
	PrimaryActorTick.UnRegisterTickFunction();
	for (UActorComponent* Component : TArray<UActorComponent*>(OwnedComponents))
	{
		if (Component->HasBegunPlay())
		{
			Component->EndPlay(EndPlayReason);
		}
	}
	// Otherwise the timer could still destroy an actor that has left play.
	if (TimerHandle_LifeSpanExpired.IsValid())
	{
		if (UWorld* World = GetWorld())
		{
			World->GetTimerManager().ClearTimer(TimerHandle_LifeSpanExpired);
		}
	}
}

void AActor::Tick(float DeltaSeconds)
{
	// Only content classes can implement the event, and most do not: raising it for them would cost a
	// parameter block and ProcessEvent every frame to run nothing.
	if (const UClass* Class = GetClass(); !Class->IsNative() && HasContentTickEvent(*Class))
	{
		ReceiveTick(DeltaSeconds);
	}
}

void AActor::TickActor(float DeltaTime, ELevelTick TickType, FActorTickFunction& ThisTickFunction)
{
	(void)ThisTickFunction;
	// A viewports-only tick does not advance the actor.
	if (TickType != LEVELTICK_ViewportsOnly)
	{
		Tick(DeltaTime);
	}
}

void AActor::SetActorTickEnabled(bool bEnabled)
{
	// Templates and actors that can never tick keep their setting untouched.
	if (PrimaryActorTick.bCanEverTick && !IsTemplate())
	{
		PrimaryActorTick.SetTickFunctionEnable(bEnabled);
	}
}

// True can also mean that destruction is already under way or is put off until BeginPlay ends, so
// the actor may still be in play when this returns. Without a world it is false; otherwise the
// world decides.
bool AActor::Destroy(bool bNetForce, bool bShouldModifyLevel)
{
	if (bActorIsBeingDestroyed || IsPendingKillOrUnreachable())
	{
		return true;
	}
	// Destroyed after its BeginPlay has finished, so that BeginPlay never runs on a destroyed actor.
	if (IsActorBeginningPlay())
	{
		bActorWantsDestroyDuringBeginPlay = true;
		return true;
	}
	UWorld* World = GetWorld();
	if (!World)
	{
		UE_LOG(LogActor, Warning, TEXT("Destroying %s, which doesn't have a valid world pointer"), *GetPathName());
		return false;
	}
	return World->DestroyActor(this, bNetForce, bShouldModifyLevel);
}

void AActor::Destroyed()
{
	RouteEndPlay(EEndPlayReason::Destroyed);
}

void AActor::SetLifeSpan(float InLifespan)
{
	// Kept even when no timer can be started, since BeginPlay reads it to start one.
	InitialLifeSpan = InLifespan;
	UWorld* World = GetWorld();
	if (!World || bActorIsBeingDestroyed || IsPendingKillOrUnreachable())
	{
		return;
	}
	// Zero or a negative value means no limit and also stops a timer already running.
	if (InLifespan > 0.f)
	{
		World->GetTimerManager().SetTimer(TimerHandle_LifeSpanExpired, this, &AActor::LifeSpanExpired, InLifespan);
	}
	else
	{
		World->GetTimerManager().ClearTimer(TimerHandle_LifeSpanExpired);
	}
}

float AActor::GetLifeSpan() const
{
	UWorld* World = GetWorld();
	const float Remaining = World ? World->GetTimerManager().GetTimerRemaining(TimerHandle_LifeSpanExpired) : -1.f;
	// -1 stands for no timer or no world and is reported as 0, so 0 means no life span is running;
	// 2.5 seconds left come back as 2.5.
	return Remaining != -1.f ? Remaining : 0.f;
}

void AActor::LifeSpanExpired()
{
	Destroy();
}

// Only tells how much damage is accepted and changes nothing on the actor: 25 gives 25, or 0 when
// bCanBeDamaged is off.
float AActor::TakeDamage(float DamageAmount, FDamageEvent const& DamageEvent, AController* EventInstigator, AActor* DamageCauser)
{
	(void)DamageEvent;
	(void)EventInstigator;
	(void)DamageCauser;
	return bCanBeDamaged ? DamageAmount : 0.f;
}

bool AActor::SetRootComponent(USceneComponent* NewRootComponent)
{
	// A root must belong to this actor. Null is allowed and is how DestroyComponent clears a
	// destroyed root.
	if (NewRootComponent && NewRootComponent->GetOwner() != this)
	{
		return false;
	}
	RootComponent = NewRootComponent;
	return true;
}

void AActor::SetOwner(AActor* NewOwner)
{
	// Walks up the owners of NewOwner. If A owns B, making B the owner of A meets B, then A, and
	// is refused with the old owner kept; an actor as its own owner is refused at the first step.
	// Refusing every loop is also what lets this walk end.
	for (AActor* Step = NewOwner; Step; Step = Step->GetOwner())
	{
		if (Step == this)
		{
			UE_LOG(LogActor, Error, TEXT("SetOwner(): Failed to set '%s' owner of '%s' because it would cause an Owner loop"),
				*NewOwner->GetName(), *GetName());
			return;
		}
	}
	Owner = NewOwner;
}

AController* AActor::GetInstigatorController() const
{
	return Instigator ? Instigator->GetController() : nullptr;
}

// As with the getters below, an actor without a root counts as being at the origin, unrotated and
// at scale one.
FVector AActor::GetActorLocation() const
{
	return RootComponent ? RootComponent->GetComponentLocation() : FVector::ZeroVector;
}

FRotator AActor::GetActorRotation() const
{
	return RootComponent ? RootComponent->GetComponentRotation() : FRotator::ZeroRotator;
}

FQuat AActor::GetActorQuat() const
{
	return RootComponent ? RootComponent->GetComponentQuat() : FQuat::Identity;
}

FVector AActor::GetActorScale3D() const
{
	return RootComponent ? RootComponent->GetComponentScale() : FVector::OneVector;
}

FVector AActor::GetActorForwardVector() const
{
	return RootComponent ? RootComponent->GetForwardVector() : FVector::ForwardVector;
}

FVector AActor::GetActorRightVector() const
{
	return RootComponent ? RootComponent->GetRightVector() : FVector::RightVector;
}

FVector AActor::GetActorUpVector() const
{
	return RootComponent ? RootComponent->GetUpVector() : FVector::UpVector;
}

FTransform AActor::GetActorTransform() const
{
	return RootComponent ? RootComponent->GetComponentTransform() : FTransform::Identity;
}

// The eyes are simply the actor's own location and rotation here.
void AActor::GetActorEyesViewPoint(FVector& OutLocation, FRotator& OutRotation) const
{
	OutLocation = GetActorLocation();
	OutRotation = GetActorRotation();
}

void AActor::GetSimpleCollisionCylinder(float& CollisionRadius, float& CollisionHalfHeight) const
{
	CollisionRadius = 0.f;
	CollisionHalfHeight = 0.f;
	// The capsule is tested first because it is a primitive too and would otherwise be measured by
	// its extent. With any root that is not a primitive, or none, both sizes stay 0.
	if (const UCapsuleComponent* Capsule = Cast<UCapsuleComponent>(RootComponent))
	{
		Capsule->GetScaledCapsuleSize(CollisionRadius, CollisionHalfHeight);
	}
	else if (const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(RootComponent))
	{
		const FVector Extent = Primitive->GetCollisionShape().GetExtent();
		// The radius reaches the corners of the extent: 30 by 40 by 90 gives a radius of 50 and a
		// half height of 90.
		CollisionRadius = static_cast<float>(FMath::Sqrt(FMath::Square(Extent.X) + FMath::Square(Extent.Y)));
		CollisionHalfHeight = static_cast<float>(Extent.Z);
	}
}

bool AActor::SetActorLocation(const FVector& NewLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (!RootComponent)
	{
		return false;
	}
	// Without a sweep nothing can stop the move, so it counts as done even if the location is the
	// same.
	if (!bSweep)
	{
		RootComponent->SetWorldLocation(NewLocation, false, OutSweepHitResult, Teleport);
		return true;
	}
	const FVector Before = RootComponent->GetComponentLocation();
	RootComponent->SetWorldLocation(NewLocation, true, OutSweepHitResult, Teleport);
	// A swept move succeeds if the root moved at all, even when it stopped short. One blocked at
	// the start, or aimed at the current location, returns false.
	return !(RootComponent->GetComponentLocation() == Before);
}

void AActor::AddActorWorldOffset(FVector DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	// Without a root the hit result is reset, so that the caller does not read an old hit.
	if (RootComponent)
	{
		RootComponent->AddWorldOffset(DeltaLocation, bSweep, OutSweepHitResult, Teleport);
	}
	else if (OutSweepHitResult)
	{
		*OutSweepHitResult = FHitResult();
	}
}

FVector AActor::GetVelocity() const
{
	return RootComponent ? RootComponent->GetComponentVelocity() : FVector::ZeroVector;
}

bool AActor::SetActorRotation(FRotator NewRotation, ETeleportType Teleport)
{
	if (!RootComponent)
	{
		return false;
	}
	RootComponent->SetWorldRotation(NewRotation, false, nullptr, Teleport);
	return true;
}

bool AActor::SetActorTransform(const FTransform& NewTransform, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (!RootComponent)
	{
		return false;
	}
	// The result does not tell whether a sweep stopped the move, unlike in SetActorLocation;
	// OutSweepHitResult has that.
	RootComponent->SetWorldTransform(NewTransform, bSweep, OutSweepHitResult, Teleport);
	return true;
}

UActorComponent* AActor::FindComponentByClass(const TSubclassOf<UActorComponent> ComponentClass) const
{
	UClass* Class = ComponentClass.Get();
	if (!Class)
	{
		return nullptr;
	}
	// The first match in list order wins, and a component of a derived class matches too.
	for (UActorComponent* Component : OwnedComponents)
	{
		if (Component->IsA(Class))
		{
			return Component;
		}
	}
	return nullptr;
}

void AActor::AddOwnedComponent(UActorComponent* Component)
{
	// A component added twice is still listed once, so the loops over the list handle it once.
	OwnedComponents.AddUnique(Component);
}

void AActor::RemoveOwnedComponent(UActorComponent* Component)
{
	OwnedComponents.Remove(Component);
}

void AActor::RegisterAllComponents()
{
	for (UActorComponent* Component : TArray<UActorComponent*>(OwnedComponents))
	{
		// Components that are already registered ignore this, so the call can be repeated.
		Component->RegisterComponent();
	}
}

void AActor::UnregisterAllComponents()
{
	for (UActorComponent* Component : TArray<UActorComponent*>(OwnedComponents))
	{
		Component->UnregisterComponent();
	}
}

void AActor::GetOverlappingActors(TArray<AActor*>& OverlappingActors, TSubclassOf<AActor> ClassFilter) const
{
	OverlappingActors.Reset();
	TArray<AActor*> ComponentActors;
	for (UActorComponent* Component : OwnedComponents)
	{
		if (const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component))
		{
			Primitive->GetOverlappingActors(ComponentActors, ClassFilter);
			for (AActor* Other : ComponentActors)
			{
				// An actor that overlaps several of the components is listed once.
				OverlappingActors.AddUnique(Other);
			}
		}
	}
}
