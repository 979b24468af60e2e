#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/UObjectGlobals.h"
#include "Templates/Casts.h"
#include "Engine/EngineBaseTypes.h"
#include "Engine/EngineTypes.h"
#include "ActorComponent.generated.h"

class AActor;
class UWorld;

// A reusable part of an actor's behaviour. Made as a subobject of its owning actor; it takes part in
// play once registered (the actor registers its components when it is spawned).
UCLASS(DefaultToInstanced, BlueprintType, abstract, config = Engine)
class ENGINE_API UActorComponent : public UObject
{
	GENERATED_BODY()

public:
	UActorComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitProperties() override;
	// Kept from registration to unregistration, as it is asked for on every move and every query.
	UWorld* GetWorld() const override { return WorldPrivate ? WorldPrivate : GetWorldUncached(); }

	// Ticks only if bCanEverTick is set, once the component has begun play.
	FActorComponentTickFunction PrimaryComponentTick;

	// Activated when registered (or when its actor finishes spawning).
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = Activation)
	bool bAutoActivate = false;

	AActor* GetOwner() const { return OwnerPrivate; }
	template <class T>
	T* GetOwner() const
	{
		return Cast<T>(GetOwner());
	}

	virtual void BeginPlay();
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason);
	virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction);

	virtual void Activate(bool bReset = false);
	virtual void Deactivate();
	bool IsActive() const { return bIsActive; }

	void RegisterComponent();
	void UnregisterComponent();
	bool IsRegistered() const { return bRegistered; }
	bool HasBegunPlay() const { return bHasBegunPlay; }
	bool IsBeingDestroyed() const { return bIsBeingDestroyed; }

	// Ends play, unregisters, leaves its owner and is marked as garbage: valid until collected.
	virtual void DestroyComponent(bool bPromoteChildren = false);

	void SetComponentTickEnabled(bool bEnabled);
	bool IsComponentTickEnabled() const { return PrimaryComponentTick.IsTickFunctionEnabled(); }
	void RegisterAllComponentTickFunctions(bool bRegister);
	// Stand-in: rises with each component made, so that an actor's components tick in the order made.
	uint64 GetCreationOrder() const { return CreationOrder; }

	// Blueprint events: content's BeginPlay and Tick of a component class.
	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Begin Play"))
	void ReceiveBeginPlay();
	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Tick"))
	void ReceiveTick(float DeltaSeconds);

protected:
	virtual void OnRegister();
	virtual void OnUnregister();
	virtual void OnComponentDestroyed(bool bDestroyingHierarchy);
	bool ShouldActivate() const;

private:
	friend class AActor;

	UWorld* GetWorldUncached() const;

	AActor* OwnerPrivate = nullptr;
	// The world the component is registered with; null while it is not.
	UWorld* WorldPrivate = nullptr;
	uint64 CreationOrder = 0;
	bool bRegistered = false;
	bool bHasBegunPlay = false;
	bool bIsActive = false;
	bool bIsBeingDestroyed = false;
};
