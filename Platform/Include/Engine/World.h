#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/UObjectGlobals.h"
#include "Templates/Casts.h"
#include "Templates/SubclassOf.h"
#include "Engine/EngineTypes.h"
#include "GameFramework/Actor.h"
#include "CollisionQueryParams.h"
#include "CollisionShape.h"
#include "Engine/HitResult.h"
#include "Engine/OverlapResult.h"
#include "UObject/WeakObjectPtr.h"
#include <memory>
#include "World.generated.h"

class AController;
class AGameModeBase;
class APlayerController;
class AWorldSettings;
class FOverlapEventQueue;
class FPhysScene;
class FTickTaskLevel;
class FTimerManager;
class IGameEventSink;
class UGameViewportClient;
class UNavigationSystemBase;
class UActorComponent;
class ULocalPlayer;
class UPackage;

// How SpawnActor makes an actor.
struct ENGINE_API FActorSpawnParameters
{
	// The new actor's name; a generated unique name when none. Spawning fails if the name is taken.
	FName Name;
	AActor* Owner = nullptr;
	APawn* Instigator = nullptr;
	// Spawn-time collision checks are not made here: every method spawns where asked.
	ESpawnActorCollisionHandlingMethod SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::Undefined;
	bool bNoFail = false;
	// The actor is made but not yet initialised: its components register, and it begins play, when
	// AActor::FinishSpawning is called, so that the caller's values are in place first.
	bool bDeferConstruction = false;
	EObjectFlags ObjectFlags = RF_Transactional;
};

// Walks a world's player controllers in the order they came into play.
class FConstPlayerControllerIterator
{
public:
	explicit FConstPlayerControllerIterator(const TArray<TWeakObjectPtr<APlayerController>>& InControllers)
		: Controllers(InControllers)
	{
	}

	explicit operator bool() const { return Index < Controllers.Num(); }
	FConstPlayerControllerIterator& operator++()
	{
		++Index;
		return *this;
	}
	const TWeakObjectPtr<APlayerController>& operator*() const { return Controllers[Index]; }
	const TWeakObjectPtr<APlayerController>* operator->() const { return &Controllers[Index]; }

private:
	const TArray<TWeakObjectPtr<APlayerController>>& Controllers;
	int32 Index = 0;
};

// The world that actors play in: its actors in spawn order, its time, timers, game mode and players.
UCLASS(customConstructor, config = Engine)
class ENGINE_API UWorld : public UObject
{
	GENERATED_BODY()

public:
	UWorld(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
	~UWorld() override;

	// A new world in its own package ("/Temp/Untitled_N" unless given one), with its world settings actor.
	static UWorld* CreateWorld(const EWorldType::Type InWorldType, bool bInformEngineOfWorld, FName WorldName = NAME_None,
		UPackage* InWorldPackage = nullptr, bool bAddToRoot = true);
	// Ends play for every actor, marks the world and everything in it as garbage and collects it.
	void DestroyWorld(bool bInformEngineOfWorld, UWorld* NewWorld = nullptr);

	UWorld* GetWorld() const override { return const_cast<UWorld*>(this); }
	bool IsGameWorld() const { return WorldType == EWorldType::Game || WorldType == EWorldType::PIE || WorldType == EWorldType::GamePreview; }
	bool IsTearingDown() const { return bIsTearingDown; }

	EWorldType::Type WorldType = EWorldType::None;
	// Set while the level's placed actors are spawned, so that they can tell themselves from later spawns.
	bool bStartup = false;

	// Null for a null, abstract or non-actor class; begins the actor's play at once when the world has.
	AActor* SpawnActor(UClass* Class, FVector const* Location = nullptr, FRotator const* Rotation = nullptr,
		const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());
	AActor* SpawnActor(UClass* Class, FTransform const* Transform, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());

	template <class T>
	T* SpawnActor(const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return static_cast<T*>(SpawnActor(T::StaticClass(), static_cast<FTransform const*>(nullptr), SpawnParameters));
	}
	template <class T>
	T* SpawnActor(FVector const& Location, FRotator const& Rotation, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return static_cast<T*>(SpawnActor(T::StaticClass(), &Location, &Rotation, SpawnParameters));
	}
	template <class T>
	T* SpawnActor(UClass* Class, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return IsSpawnableAs(Class, T::StaticClass())
			? static_cast<T*>(SpawnActor(Class, static_cast<FTransform const*>(nullptr), SpawnParameters))
			: nullptr;
	}
	template <class T>
	T* SpawnActor(UClass* Class, FVector const& Location, FRotator const& Rotation,
		const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return IsSpawnableAs(Class, T::StaticClass()) ? static_cast<T*>(SpawnActor(Class, &Location, &Rotation, SpawnParameters)) : nullptr;
	}
	template <class T>
	T* SpawnActor(UClass* Class, FTransform const& Transform, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return IsSpawnableAs(Class, T::StaticClass()) ? static_cast<T*>(SpawnActor(Class, &Transform, SpawnParameters)) : nullptr;
	}

	bool DestroyActor(AActor* Actor, bool bNetForce = false, bool bShouldModifyLevel = true);

	// The actors in spawn order; destroyed actors leave the list.
	const TArray<AActor*>& GetActors() const;

	// Play start. The engine's map load does, in order: SetGameMode (the game mode class given, else the
	// world settings' DefaultGameMode, else AGameModeBase), spawning the level's placed actors, the local
	// players' arrival (their controller, HUD and pawn) and then BeginPlay.
	bool SetGameMode(TSubclassOf<AGameModeBase> GameModeClass = nullptr);
	APlayerController* SpawnPlayActor(ULocalPlayer* Player, ENetRole RemoteRole, FString& Error);
	void BeginPlay();
	bool HasBegunPlay() const { return bBegunPlay; }

	// Advances time (dilated by the world settings' time dilation), ticks every ticking actor and then its
	// ticking components, in spawn order, then the timers; collects garbage once
	// TimeBetweenPurgingPendingKillObjects of world time have passed since the last time, or sooner when
	// the live objects have grown by ObjectGrowthBeforeForcedPurge since then.
	void Tick(ELevelTick TickType, float DeltaSeconds);

	double GetTimeSeconds() const { return TimeSeconds; }
	double GetRealTimeSeconds() const { return RealTimeSeconds; }
	double GetUnpausedTimeSeconds() const { return UnpausedTimeSeconds; }
	float GetDeltaSeconds() const { return DeltaTimeSeconds; }
	// Stand-in for the engine's frame counter: the number of ticks this world has run.
	uint64 GetFrameNumber() const { return FrameNumber; }

	FTimerManager& GetTimerManager() const { return *TimerManager; }
	// The tick functions of the actors and components that tick in this world.
	FTickTaskLevel& GetTickTaskLevel() const { return *TickTaskLevel; }
	// Where the registered components that collide for queries have their shapes.
	FPhysScene* GetPhysicsScene() const { return PhysicsScene.get(); }

	// Traces stop at the first component that blocks the channel; components that only overlap it do
	// not stop them. A sweep that starts inside a blocker reports it at time 0 with bStartPenetrating.
	bool LineTraceSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel,
		const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
		const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
	bool SweepSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot, ECollisionChannel TraceChannel,
		const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
		const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
	// What overlaps the channel along the sweep up to its first blocker, by time, and that blocker last:
	// what the shape starts inside comes first, at time 0 with bStartPenetrating, the blockers among it
	// included. True if a blocker was hit. A line sweeps as a ray and reports its blocker only.
	bool SweepMultiByChannel(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End, const FQuat& Rot,
		ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape,
		const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
		const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
	// Whether the shape overlaps anything that blocks the channel.
	bool OverlapBlockingTestByChannel(const FVector& Pos, const FQuat& Rot, ECollisionChannel TraceChannel,
		const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
		const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
	// Every component the shape overlaps that overlaps or blocks the channel; true if one blocks it.
	bool OverlapMultiByChannel(TArray<FOverlapResult>& OutOverlaps, const FVector& Pos, const FQuat& Rot, ECollisionChannel TraceChannel,
		const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
		const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;

	// Seconds of world time between garbage collections run by Tick; 0 or less runs none by time
	// (CollectGarbage still collects on demand).
	float TimeBetweenPurgingPendingKillObjects = 60.f;
	// A game that spawns and destroys fast would otherwise hold a minute of garbage; 0 or less: time only.
	int32 ObjectGrowthBeforeForcedPurge = 65536;

	AWorldSettings* GetWorldSettings(bool bCheckStreamingPersistent = false, bool bChecked = true) const;
	AGameModeBase* GetAuthGameMode() const { return AuthorityGameMode; }
	template <class T>
	T* GetAuthGameMode() const
	{
		return Cast<T>(AuthorityGameMode);
	}
	APlayerController* GetFirstPlayerController() const;
	// Controllers enter when initialised and leave when destroyed; the world keeps its player controllers,
	// so that what looks for players costs what the players are, not what the world holds.
	void AddController(AController* Controller);
	void RemoveController(AController* Controller);
	FConstPlayerControllerIterator GetPlayerControllerIterator() const { return FConstPlayerControllerIterator(PlayerControllerList); }
	int32 GetNumPlayerControllers() const { return PlayerControllerList.Num(); }
	// Made by BeginPlay for a game world when the navigation module is in the program; null otherwise.
	UNavigationSystemBase* GetNavigationSystem() const { return NavigationSystem; }
	void SetNavigationSystem(UNavigationSystemBase* InNavigationSystem) { NavigationSystem = InNavigationSystem; }
	// The game's viewport, which user widgets are added to; null for a world that is not a game world.
	UGameViewportClient* GetGameViewport() const { return GameViewport; }
	template <class T>
	T* GetFirstPlayerController() const
	{
		return Cast<T>(GetFirstPlayerController());
	}

private:
	friend class AActor;
	friend class AWorldSettings;
	// The headless game's seams (Headless/): the game instance's local players and the event log's sink.
	friend class FWorldDriver;
	friend class FGameEventLog;
	friend class FScopedOverlapDispatch;

	// AActor::FinishSpawning's work: initialises an actor spawned with bDeferConstruction at the transform and
	// begins its play if the world's has begun, as SpawnActor does for an actor not deferred.
	void FinishSpawningActor(AActor* Actor, const FTransform& Transform);

	// DestroyActor's step: what hangs on the actor from other actors stays in the world, detached where it
	// is, and the actor leaves what it hangs on.
	static void DetachFromOtherActors(AActor& Actor);

	// Whether SpawnActor<T> may spawn the class: a null class is left to SpawnActor to refuse.
	static bool IsSpawnableAs(UClass* Class, UClass* Required);

	FOverlapEventQueue* GetOverlapEventQueue() const { return OverlapEventQueue.get(); }

	// Removal in constant time: an actor knows its index, and leaving sets its entry to null. The holes
	// are closed (order kept) when they pass a quarter of the list, and before GetActors hands the list
	// out, whose callers walk it whole anyway.
	void AddToActorList(AActor* Actor);
	void RemoveFromActorList(AActor* Actor);
	void CompactActorList();

	UPROPERTY(Transient)
	TArray<AActor*> Actors;
	int32 NumActorListHoles = 0;
	uint64 LastSpawnOrder = 0;

	UPROPERTY(Transient)
	AWorldSettings* WorldSettings = nullptr;

	UPROPERTY(Transient)
	AGameModeBase* AuthorityGameMode = nullptr;

	UPROPERTY(Transient)
	TArray<ULocalPlayer*> LocalPlayers;

	UPROPERTY(Transient)
	UGameViewportClient* GameViewport = nullptr;

	UPROPERTY(Transient)
	UNavigationSystemBase* NavigationSystem = nullptr;

	TArray<TWeakObjectPtr<APlayerController>> PlayerControllerList;

	std::unique_ptr<FTimerManager> TimerManager;
	// Stand-in only, through FGameEventLog: where this world's event records go; none records nothing.
	std::unique_ptr<IGameEventSink> EventSink;
	std::unique_ptr<FTickTaskLevel> TickTaskLevel;
	std::unique_ptr<FPhysScene> PhysicsScene;
	std::unique_ptr<FOverlapEventQueue> OverlapEventQueue;
	double TimeSinceLastPendingKillPurge = 0.0;
	int32 LiveObjectsAfterLastPurge = 0;
	double TimeSeconds = 0.0;
	double RealTimeSeconds = 0.0;
	double UnpausedTimeSeconds = 0.0;
	float DeltaTimeSeconds = 0.f;
	uint64 FrameNumber = 0;
	bool bBegunPlay = false;
	bool bIsTearingDown = false;
};
