#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/WeakObjectPtr.h"

class AActor;
class FTickTaskLevel;
class UActorComponent;
class UWorld;

// What a world tick does: only advance time, only update viewports, or everything.
enum ELevelTick
{
	LEVELTICK_TimeOnly = 0,
	LEVELTICK_ViewportsOnly = 1,
	LEVELTICK_All = 2,
	LEVELTICK_PauseTick = 3,
};

// What happened to a key: pressed, released, or (for an axis) a new value.
enum EInputEvent : int
{
	IE_Pressed = 0,
	IE_Released = 1,
	IE_Repeat = 2,
	IE_DoubleClick = 3,
	IE_Axis = 4,
	IE_MAX = 5,
};

// A per-frame update that the world runs once it is registered (at begin play) and enabled. While both,
// it sits in its world's tick list (Engine/TickTaskLevel.h): what a frame costs follows what ticks.
struct ENGINE_API FTickFunction
{
	FTickFunction() = default;
	// A copy takes the settings, never the registration: that belongs to the function's own object.
	FTickFunction(const FTickFunction& Other);
	FTickFunction& operator=(const FTickFunction& Other);
	virtual ~FTickFunction();

	// Only a tick function that can ever tick is registered.
	bool bCanEverTick = false;
	// Whether registration enables it.
	bool bStartWithTickEnabled = true;

	// Enabling or disabling a registered function adds it to or takes it off its world's tick list.
	void SetTickFunctionEnable(bool bInEnabled);
	bool IsTickFunctionEnabled() const { return bTickEnabled; }
	bool IsTickFunctionRegistered() const { return bRegistered; }

	// Registration enables the function if it starts enabled or was enabled before. Without a world it
	// is registered but runs nowhere.
	void RegisterTickFunction(UWorld* InWorld);
	void UnRegisterTickFunction();
	// Registered and enabled: the world runs it this frame.
	bool ShouldTick() const { return bRegistered && bTickEnabled; }

	virtual void ExecuteTick(float DeltaTime, ELevelTick TickType) = 0;

	// Where the function runs in a frame: by the first key, then the second (lower first).
	virtual void GetTickOrder(uint64& OutMajor, uint64& OutMinor) const = 0;

private:
	friend class FTickTaskLevel;

	void UpdateTickListMembership();

	bool bTickEnabled = false;
	bool bRegistered = false;
	// The world it is registered with; the list it is in while it is listed, and its place there (in the
	// frame's list or among the newly added).
	TWeakObjectPtr<UWorld> TickWorld;
	FTickTaskLevel* TickLevel = nullptr;
	int32 TickListIndex = INDEX_NONE;
	bool bInNewlyAdded = false;
};

// Runs the actor's TickActor: ordered by the actor's spawn order, before its components.
struct ENGINE_API FActorTickFunction : public FTickFunction
{
	AActor* Target = nullptr;

	void ExecuteTick(float DeltaTime, ELevelTick TickType) override;
	void GetTickOrder(uint64& OutMajor, uint64& OutMinor) const override;
};

// Runs the component's TickComponent: after its owner's actor tick, components in the order made.
struct ENGINE_API FActorComponentTickFunction : public FTickFunction
{
	UActorComponent* Target = nullptr;

	void ExecuteTick(float DeltaTime, ELevelTick TickType) override;
	void GetTickOrder(uint64& OutMajor, uint64& OutMinor) const override;
};
