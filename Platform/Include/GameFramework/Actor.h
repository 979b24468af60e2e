#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/UObjectGlobals.h"
#include "Templates/Casts.h"
#include "Templates/SubclassOf.h"
#include "Engine/EngineBaseTypes.h"
#include "Engine/EngineTypes.h"
#include "Components/SceneComponent.h"
#include "Actor.generated.h"

class AController;
class APawn;
class FTimerManager;
class UActorComponent;
class UWorld;
struct FDamageEvent;
struct FHitResult;

// Something placed or spawned in a level. Its place is its root component's; it takes part in play
// from BeginPlay (ticking, timers) until EndPlay, and stays a valid object after Destroy until the
// next garbage collection frees it.
UCLASS(BlueprintType, Blueprintable, config = Engine)
class ENGINE_API AActor : public UObject
{
	GENERATED_BODY()

public:
	AActor();
	explicit AActor(const FObjectInitializer& ObjectInitializer);

	UWorld* GetWorld() const override;
	// An actor collected without being destroyed leaves its world's actor list here.
	void BeginDestroy() override;
	FTimerManager& GetWorldTimerManager() const;

	// Ticks only if bCanEverTick is set, once the actor has begun play.
	FActorTickFunction PrimaryActorTick;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, AdvancedDisplay, Category = Actor)
	TArray<FName> Tags;

	// Seconds the actor lives from its begin play; 0 is forever.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Actor)
	float InitialLifeSpan = 0.f;

	bool ActorHasTag(FName Tag) const;

	// Play. The world calls DispatchBeginPlay and RouteEndPlay; subclasses override BeginPlay/EndPlay
	// and call the base first.
	void DispatchBeginPlay(bool bFromLevelStreaming = false);
	void RouteEndPlay(const EEndPlayReason::Type EndPlayReason);
	bool HasActorBegunPlay() const { return BeginPlayState == EBeginPlayState::HasBegunPlay; }
	bool IsActorBeginningPlay() const { return BeginPlayState == EBeginPlayState::BeginningPlay; }
	bool IsActorInitialized() const { return bActorInitialized; }

	virtual void Tick(float DeltaSeconds);
	virtual void TickActor(float DeltaTime, ELevelTick TickType, FActorTickFunction& ThisTickFunction);
	void SetActorTickEnabled(bool bEnabled);
	bool IsActorTickEnabled() const { return PrimaryActorTick.IsTickFunctionEnabled(); }
	// Stand-in: rises with each actor its world spawns (0 for an actor not spawned); actors tick in it.
	uint64 GetSpawnOrder() const { return SpawnOrder; }

	// Called once the actor's components are registered and initialised, before it begins play.
	virtual void PostInitializeComponents();

	// Ends play, unregisters the components and marks the actor as garbage (the object stays valid until
	// collected). False if the actor cannot be destroyed.
	bool Destroy(bool bNetForce = false, bool bShouldModifyLevel = true);
	virtual void Destroyed();
	bool IsActorBeingDestroyed() const { return bActorIsBeingDestroyed; }

	virtual void SetLifeSpan(float InLifespan);
	virtual float GetLifeSpan() const;

	// Applies damage: the base returns the amount it was given, or 0 when the actor cannot be damaged.
	virtual float TakeDamage(float DamageAmount, FDamageEvent const& DamageEvent, AController* EventInstigator, AActor* DamageCauser);
	void SetCanBeDamaged(bool bInCanBeDamaged) { bCanBeDamaged = bInCanBeDamaged; }
	bool CanBeDamaged() const { return bCanBeDamaged; }

	USceneComponent* GetRootComponent() const { return RootComponent; }
	bool SetRootComponent(USceneComponent* NewRootComponent);

	virtual void SetOwner(AActor* NewOwner);
	AActor* GetOwner() const { return Owner; }
	template <class T>
	T* GetOwner() const
	{
		return Cast<T>(Owner);
	}

	void SetInstigator(APawn* InInstigator) { Instigator = InInstigator; }
	APawn* GetInstigator() const { return Instigator; }
	template <class T>
	T* GetInstigator() const
	{
		return Cast<T>(Instigator);
	}
	AController* GetInstigatorController() const;

	FVector GetActorLocation() const;
	FRotator GetActorRotation() const;
	FQuat GetActorQuat() const;
	FVector GetActorScale3D() const;
	FVector GetActorForwardVector() const;
	FVector GetActorRightVector() const;
	FVector GetActorUpVector() const;
	FTransform GetActorTransform() const;
	// Where the actor looks from and toward: its location and rotation; a pawn's eyes are higher.
	virtual void GetActorEyesViewPoint(FVector& OutLocation, FRotator& OutRotation) const;
	// The upright cylinder around the root component: a capsule's own size, else its collision box; zero
	// without a primitive root.
	virtual void GetSimpleCollisionCylinder(float& CollisionRadius, float& CollisionHalfHeight) const;
	// False for an actor without a root component and, with a sweep, when the root did not move at all.
	bool SetActorLocation(const FVector& NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	void AddActorWorldOffset(FVector DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	// The root component's velocity.
	UFUNCTION(BlueprintCallable, Category = "Utilities|Transformation", meta = (Keywords = "Speed"))
	virtual FVector GetVelocity() const;
	bool SetActorRotation(FRotator NewRotation, ETeleportType Teleport = ETeleportType::None);
	bool SetActorTransform(const FTransform& NewTransform, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);

	// The components this actor owns, in the order they were made.
	const TArray<UActorComponent*>& GetComponents() const { return OwnedComponents; }
	template <class T>
	void GetComponents(TArray<T*>& OutComponents, bool bIncludeFromChildActors = false) const
	{
		(void)bIncludeFromChildActors;
		OutComponents.Reset();
		for (UActorComponent* Component : OwnedComponents)
		{
			if (T* Typed = Cast<T>(Component))
			{
				OutComponents.Add(Typed);
			}
		}
	}
	UActorComponent* FindComponentByClass(const TSubclassOf<UActorComponent> ComponentClass) const;
	// The actors any of this actor's primitive components overlap, each once.
	void GetOverlappingActors(TArray<AActor*>& OverlappingActors, TSubclassOf<AActor> ClassFilter = nullptr) const;
	template <class T>
	T* FindComponentByClass() const
	{
		return static_cast<T*>(FindComponentByClass(T::StaticClass()));
	}
	void AddOwnedComponent(UActorComponent* Component);
	void RemoveOwnedComponent(UActorComponent* Component);
	void RegisterAllComponents();
	void UnregisterAllComponents();

	// For a new actor, from SpawnActor: owner and instigator, the root placed at the spawn transform on top
	// of its default offset, the components registered and initialised.
	void PostSpawnInitialize(const FTransform& SpawnTransform, AActor* InOwner, APawn* InInstigator);
	// Ends a spawn made with bDeferConstruction; does nothing for an actor already initialised.
	void FinishSpawning(const FTransform& Transform);

	// Blueprint events: content's BeginPlay and Tick of an actor class.
	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "BeginPlay"))
	void ReceiveBeginPlay();
	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Tick"))
	void ReceiveTick(float DeltaSeconds);

protected:
	virtual void BeginPlay();
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason);
	virtual void LifeSpanExpired();

	UPROPERTY()
	USceneComponent* RootComponent = nullptr;

private:
	friend class UWorld;

	enum class EBeginPlayState : uint8
	{
		HasNotBegunPlay,
		BeginningPlay,
		HasBegunPlay,
	};

	void InitializeComponents();

	UPROPERTY()
	AActor* Owner = nullptr;

	UPROPERTY(BlueprintReadWrite, Category = Actor, meta = (AllowPrivateAccess = "true"))
	APawn* Instigator = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Actor, meta = (AllowPrivateAccess = "true"))
	bool bCanBeDamaged = true;

	// Not reflected: an archetype's components are not this instance's; each instance collects its own.
	TArray<UActorComponent*> OwnedComponents;
	uint64 SpawnOrder = 0;
	// Its place in its world's actor list, INDEX_NONE once out of it.
	int32 WorldActorIndex = INDEX_NONE;
	FTimerHandle TimerHandle_LifeSpanExpired;
	EBeginPlayState BeginPlayState = EBeginPlayState::HasNotBegunPlay;
	bool bActorInitialized = false;
	bool bActorIsBeingDestroyed = false;
	bool bActorWantsDestroyDuringBeginPlay = false;
};
