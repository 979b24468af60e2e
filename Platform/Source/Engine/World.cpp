/*
 * Creates and tears down a world, spawns and destroys its actors, and advances its clock, ticks,
 * timers and garbage collection once per frame. A spawn checks the request, creates the object,
 * lists it and then initialises it, unless the caller defers that last step. Destruction marks the
 * actor first, ends its play, and cuts its timers, attachments and registrations before marking it
 * as garbage. The actor list keeps null holes where actors were removed, and is closed up either
 * when enough have gathered or when the list is asked for. The tearing-down flag links the two
 * halves: once it is set, no spawn succeeds.
 */
#include "Engine/World.h"
#include "Components/SceneComponent.h"
#include "AI/NavigationSystemBase.h"
#include "Engine/GameViewportClient.h"
#include "Engine/LocalPlayer.h"
#include "Headless/GameEventLog.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "Engine/TickTaskLevel.h"
#include "OverlapEventQueue.h"
#include "PhysScene.h"
#include "GameFramework/WorldSettings.h"
#include "TimerManager.h"
#include "UObject/Package.h"
#include "UObject/UObjectArray.h"

DEFINE_LOG_CATEGORY_STATIC(LogSpawn, Warning, All);

namespace
{
	const FName NAME_SpawnRecord(TEXT("Spawn"));
	const FName NAME_DestroyRecord(TEXT("Destroy"));
}

// The live object count is taken here as the first baseline, so objects that existed before this
// world do not count as growth towards a forced purge in Tick.
UWorld::UWorld(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, TimerManager(std::make_unique<FTimerManager>(this))
	, TickTaskLevel(std::make_unique<FTickTaskLevel>())
	, LiveObjectsAfterLastPurge(FUObjectArray::Get().GetObjectArrayNumMinusAvailable())
{
}

// Defaulted here rather than inline because unique_ptr needs the complete types of what it
// deletes, and the includes above supply them.
UWorld::~UWorld() = default;

UWorld* UWorld::CreateWorld(const EWorldType::Type InWorldType, bool bInformEngineOfWorld, FName WorldName, UPackage* InWorldPackage,
	bool bAddToRoot)
{
	(void)bInformEngineOfWorld;
	(void)bAddToRoot;
	UPackage* Package = InWorldPackage;
	// Skipped when the caller gives a package. Otherwise the first free name is taken: if
	// /Temp/Untitled_0 exists, /Temp/Untitled_1 is tried next.
	for (int32 Index = 0; !Package; ++Index)
	{
		const FString PackageName = FString::Printf(TEXT("/Temp/Untitled_%d"), Index);
		if (!FindPackage(nullptr, *PackageName))
		{
			Package = CreatePackage(*PackageName);
		}
	}
	UWorld* World = NewObject<UWorld>(Package, UWorld::StaticClass(), WorldName.IsNone() ? FName(TEXT("Untitled")) : WorldName,
		RF_Public | RF_Standalone);
	World->WorldType = InWorldType;
	if (World->IsGameWorld())
	{
		World->GameViewport = NewObject<UGameViewportClient>(World, UGameViewportClient::StaticClass(), FName(TEXT("GameViewport")));
	}
	// Here rather than in the constructor: the class default object needs no collision scene.
	World->PhysicsScene = std::make_unique<FPhysScene>();
	World->OverlapEventQueue = std::make_unique<FOverlapEventQueue>();
	// The settings actor goes through the ordinary spawn path, so it comes last, once the
	// collision scene and overlap queue exist.
	FActorSpawnParameters Params;
	Params.Name = FName(TEXT("WorldSettings"));
	World->WorldSettings = World->SpawnActor<AWorldSettings>(Params);
	return World;
}

void UWorld::DestroyWorld(bool bInformEngineOfWorld, UWorld* NewWorld)
{
	(void)bInformEngineOfWorld;
	(void)NewWorld;
	if (bIsTearingDown)
	{
		return;
	}
	// Set before any actor ends play, so that an EndPlay handler cannot spawn into the dying world
	// and a nested DestroyWorld returns at once.
	bIsTearingDown = true;
	// Walks a copy, since ending play can run code that destroys actors and so changes the list.
	// The copy may hold null holes, hence the test below.
	for (AActor* Actor : TArray<AActor*>(Actors))
	{
		if (Actor)
		{
			Actor->RouteEndPlay(EEndPlayReason::Quit);
		}
	}
	for (ULocalPlayer* Player : LocalPlayers)
	{
		if (Player)
		{
			Player->PlayerRemoved();
		}
	}
	// Everything in the world has it as an outer, so it all goes with it.
	MarkAsGarbage();
	CollectGarbage();
}

// A null class passes here and is left for SpawnActor to report.
bool UWorld::IsSpawnableAs(UClass* Class, UClass* Required)
{
	if (Class && !Class->IsChildOf(Required))
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because %s is not a %s"), *Class->GetName(), *Required->GetName());
		return false;
	}
	return true;
}

// A missing location or rotation becomes zero, so the overload below gets a transform in either
// case.
AActor* UWorld::SpawnActor(UClass* Class, FVector const* Location, FRotator const* Rotation, const FActorSpawnParameters& SpawnParameters)
{
	const FTransform Transform(Rotation ? *Rotation : FRotator::ZeroRotator, Location ? *Location : FVector::ZeroVector);
	return SpawnActor(Class, &Transform, SpawnParameters);
}

// Returns null after logging when a check fails, before anything has been created. With
// bDeferConstruction the actor comes back listed, with owner and instigator set, but
// uninitialised. Transform is then unused, and the caller must pass one to FinishSpawningActor.
AActor* UWorld::SpawnActor(UClass* Class, FTransform const* Transform, const FActorSpawnParameters& SpawnParameters)
{
	if (!Class)
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because no class was specified"));
		return nullptr;
	}
	if (!Class->IsChildOf(AActor::StaticClass()))
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because %s is not an actor class"), *Class->GetName());
		return nullptr;
	}
	if (Class->HasAnyClassFlags(CLASS_Abstract))
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because class %s is abstract"), *Class->GetName());
		return nullptr;
	}
	if (bIsTearingDown)
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because the world %s is being torn down"), *GetName());
		return nullptr;
	}
	// The lookup uses this world as the outer, the same one NewObject gets below. An unnamed
	// request skips it.
	if (!SpawnParameters.Name.IsNone() && StaticFindObjectFast(nullptr, this, SpawnParameters.Name))
	{
		UE_LOG(LogSpawn, Error, TEXT("An actor of name '%s' already exists in world '%s'"), *SpawnParameters.Name.ToString(), *GetPathName());
		return nullptr;
	}
	AActor* Actor = NewObject<AActor>(this, Class, SpawnParameters.Name, SpawnParameters.ObjectFlags);
	AddToActorList(Actor);
	Actor->SetOwner(SpawnParameters.Owner);
	Actor->SetInstigator(SpawnParameters.Instigator);
	if (!SpawnParameters.bDeferConstruction)
	{
		FinishSpawningActor(Actor, Transform ? *Transform : FTransform::Identity);
	}
	return Actor;
}

// Completes both immediate and deferred spawns. It quietly does nothing for an actor that is null,
// already initialised, in another world or being destroyed, so finishing the same actor twice does
// no harm.
void UWorld::FinishSpawningActor(AActor* Actor, const FTransform& Transform)
{
	if (!Actor || Actor->IsActorInitialized() || Actor->GetWorld() != this || Actor->bActorIsBeingDestroyed)
	{
		return;
	}
	Actor->PostSpawnInitialize(Transform, Actor->GetOwner(), Actor->GetInstigator());
	// Recorded after initialisation, so that the location is the placed one, and before BeginPlay,
	// so that the spawn precedes whatever the actor records there.
	if (FGameEventLog::IsRecording(this, NAME_SpawnRecord))
	{
		const FVector Location = Actor->GetActorLocation();
		FGameEventLog::Record(this, NAME_SpawnRecord, Actor, Actor->GetClass()->GetName(), &Location);
	}
	// In a world that has not begun play, the actor is only initialised here.
	if (bBegunPlay)
	{
		Actor->DispatchBeginPlay();
	}
}

bool UWorld::DestroyActor(AActor* Actor, bool bNetForce, bool bShouldModifyLevel)
{
	(void)bNetForce;
	(void)bShouldModifyLevel;
	check(Actor);
	// An actor already on its way out counts as success. This also stops the recursion when
	// Destroyed or EndPlay calls DestroyActor again.
	if (Actor->bActorIsBeingDestroyed || Actor->IsPendingKillOrUnreachable())
	{
		return true;
	}
	if (Actor->GetWorld() != this)
	{
		UE_LOG(LogSpawn, Warning, TEXT("Destroying %s in a world it is not in"), *Actor->GetPathName());
		return false;
	}
	if (Actor == WorldSettings && !bIsTearingDown)
	{
		UE_LOG(LogSpawn, Warning, TEXT("The world settings actor %s cannot be destroyed"), *Actor->GetPathName());
		return false;
	}
	Actor->bActorIsBeingDestroyed = true;
	// The location is read now, while the components are still attached and registered.
	if (FGameEventLog::IsRecording(this, NAME_DestroyRecord))
	{
		const FVector Location = Actor->GetActorLocation();
		FGameEventLog::Record(this, NAME_DestroyRecord, Actor, Actor->GetClass()->GetName(), &Location);
	}
	Actor->Destroyed();
	// In case an override of Destroyed did not call its base.
	Actor->RouteEndPlay(EEndPlayReason::Destroyed);
	Actor->SetOwner(nullptr);
	TimerManager->ClearAllTimersForObject(Actor);
	// Timers bound to a component are cleared separately from those bound to the actor itself.
	for (UActorComponent* Component : Actor->GetComponents())
	{
		TimerManager->ClearAllTimersForObject(Component);
	}
	DetachFromOtherActors(*Actor);
	Actor->UnregisterAllComponents();
	RemoveFromActorList(Actor);
	for (UActorComponent* Component : Actor->GetComponents())
	{
		Component->MarkAsGarbage();
	}
	// Marking frees nothing by itself; the memory goes at a later collection, such as the one in
	// Tick.
	Actor->MarkAsGarbage();
	return true;
}

// Cuts only links that cross to another actor, in both directions. Links within the actor stay, as
// both ends go together. The other actor's components keep their world transform. The lists are
// copied because detaching changes them during the walk.
void UWorld::DetachFromOtherActors(AActor& Actor)
{
	// Attachments are not reflected, so the collector would leave the other side pointing at freed components.
	for (UActorComponent* Component : TArray<UActorComponent*>(Actor.GetComponents()))
	{
		USceneComponent* SceneComponent = Cast<USceneComponent>(Component);
		if (!SceneComponent)
		{
			continue;
		}
		for (USceneComponent* Child : TArray<USceneComponent*>(SceneComponent->GetAttachChildren()))
		{
			if (Child && Child->GetOwner() != &Actor)
			{
				Child->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
			}
		}
		const USceneComponent* Parent = SceneComponent->GetAttachParent();
		if (Parent && Parent->GetOwner() != &Actor)
		{
			SceneComponent->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
		}
	}
}

// The first mode set stays: later calls return true without looking at their class. The class
// comes from the argument, then the world settings' default, then AGameModeBase.
bool UWorld::SetGameMode(TSubclassOf<AGameModeBase> GameModeClass)
{
	if (AuthorityGameMode)
	{
		return true;
	}
	UClass* Class = *GameModeClass;
	if (!Class && WorldSettings)
	{
		Class = *WorldSettings->DefaultGameMode;
	}
	FActorSpawnParameters Params;
	Params.ObjectFlags = RF_Transient;
	AuthorityGameMode = SpawnActor<AGameModeBase>(Class ? Class : AGameModeBase::StaticClass(), Params);
	return AuthorityGameMode != nullptr;
}

// Returns null with a reason in Error when there is no game mode or the login fails. The player is
// attached between Login and PostLogin, so PostLogin sees a controller that already has its
// player.
APlayerController* UWorld::SpawnPlayActor(ULocalPlayer* Player, ENetRole RemoteRole, FString& Error)
{
	Error.Empty();
	if (!AuthorityGameMode)
	{
		Error = TEXT("the world has no game mode");
		return nullptr;
	}
	APlayerController* Controller = AuthorityGameMode->Login(Player, RemoteRole, FString(), FString(), Error);
	if (!Controller)
	{
		UE_LOG(LogSpawn, Warning, TEXT("Login failed: %s"), *Error);
		return nullptr;
	}
	Controller->SetPlayer(Player);
	AuthorityGameMode->PostLogin(Controller);
	return Controller;
}

void UWorld::BeginPlay()
{
	if (bBegunPlay)
	{
		return;
	}
	// Before any actor begins play, so that their first moves find the navigation built.
	FNavigationSystem::AddNavigationSystemToWorld(*this, FNavigationSystemRunMode::GameMode);
	if (AuthorityGameMode)
	{
		AuthorityGameMode->StartPlay();
	}
	else if (WorldSettings)
	{
		WorldSettings->NotifyBeginPlay();
	}
}

void UWorld::Tick(ELevelTick TickType, float DeltaSeconds)
{
	++FrameNumber;
	const float RealDeltaSeconds = DeltaSeconds;
	if (WorldSettings)
	{
		// Only RealTimeSeconds escapes dilation. A 0.1 second frame at dilation 0.5 adds 0.1 to it
		// and 0.05 to the other clocks.
		DeltaSeconds *= WorldSettings->GetEffectiveTimeDilation();
	}
	RealTimeSeconds += RealDeltaSeconds;
	UnpausedTimeSeconds += DeltaSeconds;
	TimeSeconds += DeltaSeconds;
	DeltaTimeSeconds = DeltaSeconds;
	// A time-only tick moves the clocks but runs no tick functions, timers or purge.
	if (TickType == LEVELTICK_TimeOnly)
	{
		return;
	}
	TickTaskLevel->RunTickFrame(DeltaSeconds, TickType);
	TimerManager->Tick(DeltaSeconds);
	TimeSinceLastPendingKillPurge += DeltaSeconds;
	// Measured in dilated time; an interval of zero or less turns this trigger off.
	const bool bPurgeIsDue = TimeBetweenPurgingPendingKillObjects > 0.f && TimeSinceLastPendingKillPurge >= TimeBetweenPurgingPendingKillObjects;
	// Growth is counted from what survived the last purge. With a baseline of 1000 objects and a
	// limit of 500, the purge comes at 1500; a limit of zero turns it off.
	const bool bGrownTooMuch = ObjectGrowthBeforeForcedPurge > 0
		&& FUObjectArray::Get().GetObjectArrayNumMinusAvailable() - LiveObjectsAfterLastPurge >= ObjectGrowthBeforeForcedPurge;
	if (bPurgeIsDue || bGrownTooMuch)
	{
		TimeSinceLastPendingKillPurge = 0.0;
		CollectGarbage();
		LiveObjectsAfterLastPurge = FUObjectArray::Get().GetObjectArrayNumMinusAvailable();
	}
}

void UWorld::AddController(AController* Controller)
{
	APlayerController* PlayerController = Cast<APlayerController>(Controller);
	if (PlayerController && !PlayerControllerList.Contains(PlayerController))
	{
		PlayerControllerList.Add(PlayerController);
	}
}

void UWorld::RemoveController(AController* Controller)
{
	if (APlayerController* PlayerController = Cast<APlayerController>(Controller))
	{
		PlayerControllerList.Remove(PlayerController);
	}
}

// The list has no nulls when returned, but it is the live array: a caller that spawns or destroys
// actors while walking it should take a copy.
const TArray<AActor*>& UWorld::GetActors() const
{
	if (NumActorListHoles > 0)
	{
		const_cast<UWorld*>(this)->CompactActorList();
	}
	return Actors;
}

void UWorld::AddToActorList(AActor* Actor)
{
	// Unlike WorldActorIndex, this number is not changed by compaction.
	Actor->SpawnOrder = ++LastSpawnOrder;
	Actor->WorldActorIndex = Actors.Add(Actor);
}

void UWorld::RemoveFromActorList(AActor* Actor)
{
	const int32 Index = Actor->WorldActorIndex;
	// An actor already removed has INDEX_NONE, so removing it again does nothing.
	if (!Actors.IsValidIndex(Index))
	{
		return;
	}
	// The collector clears the entry of an actor it frees before telling the actor.
	check(Actors[Index] == Actor || Actors[Index] == nullptr);
	// Leaving a hole keeps every other actor's WorldActorIndex valid and avoids shifting the
	// array.
	Actors[Index] = nullptr;
	Actor->WorldActorIndex = INDEX_NONE;
	++NumActorListHoles;
	// Both limits must be passed, which spreads the cost of compaction over many removals. A list
	// of 1000 entries is compacted at 251 holes, a list of 100 at 65.
	if (NumActorListHoles > 64 && NumActorListHoles * 4 > Actors.Num())
	{
		CompactActorList();
	}
}

// Closes the holes in place and keeps the order: A, null, B becomes A, B, with B's index going
// from 2 to 1. Kept never runs ahead of the entry being read, so nothing unread is overwritten.
void UWorld::CompactActorList()
{
	int32 Kept = 0;
	for (AActor* Actor : Actors)
	{
		if (Actor)
		{
			Actor->WorldActorIndex = Kept;
			Actors[Kept++] = Actor;
		}
	}
	Actors.SetNum(Kept);
	NumActorListHoles = 0;
}

AWorldSettings* UWorld::GetWorldSettings(bool bCheckStreamingPersistent, bool bChecked) const
{
	(void)bCheckStreamingPersistent;
	checkf(!bChecked || WorldSettings, TEXT("The world %s has no world settings"), *GetPathName());
	return WorldSettings;
}

APlayerController* UWorld::GetFirstPlayerController() const
{
	// Entries are weak, so one whose controller has been freed gives null and is skipped.
	for (const TWeakObjectPtr<APlayerController>& Entry : PlayerControllerList)
	{
		if (APlayerController* Controller = Entry.Get(); Controller && !Controller->IsActorBeingDestroyed())
		{
			return Controller;
		}
	}
	return nullptr;
}
