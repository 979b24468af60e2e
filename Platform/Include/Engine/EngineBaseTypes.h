#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class AActor;
class UActorComponent;

// What a world tick does: only advance time, only update viewports, or everything.
enum ELevelTick
{
	LEVELTICK_TimeOnly = 0,
	LEVELTICK_ViewportsOnly = 1,
	LEVELTICK_All = 2,
	LEVELTICK_PauseTick = 3,
};

// A per-frame update that the world runs once it is registered (at begin play) and enabled.
struct ENGINE_API FTickFunction
{
	FTickFunction() = default;
	FTickFunction(const FTickFunction&) = default;
	FTickFunction& operator=(const FTickFunction&) = default;
	virtual ~FTickFunction() = default;

	// Only a tick function that can ever tick is registered.
	bool bCanEverTick = false;
	// Whether registration enables it.
	bool bStartWithTickEnabled = true;

	void SetTickFunctionEnable(bool bInEnabled) { bTickEnabled = bInEnabled; }
	bool IsTickFunctionEnabled() const { return bTickEnabled; }
	bool IsTickFunctionRegistered() const { return bRegistered; }

	// Registration enables the function if it starts enabled or was enabled before.
	void RegisterTickFunction();
	void UnRegisterTickFunction() { bRegistered = false; }
	// Registered and enabled: the world runs it this frame.
	bool ShouldTick() const { return bRegistered && bTickEnabled; }

	virtual void ExecuteTick(float DeltaTime, ELevelTick TickType) = 0;

private:
	bool bTickEnabled = false;
	bool bRegistered = false;
};

struct ENGINE_API FActorTickFunction : public FTickFunction
{
	AActor* Target = nullptr;

	void ExecuteTick(float DeltaTime, ELevelTick TickType) override;
};

struct ENGINE_API FActorComponentTickFunction : public FTickFunction
{
	UActorComponent* Target = nullptr;

	void ExecuteTick(float DeltaTime, ELevelTick TickType) override;
};
