#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "NavigationSystemBase.generated.h"

class UWorld;

// Why a world's navigation system is made: a game world's plays, the others only hold data.
enum class FNavigationSystemRunMode : uint8
{
	InvalidMode,
	GameMode,
	EditorMode,
	SimulationMode,
	PIEMode,
	InferFromWorldMode
};

// What the engine knows of a world's navigation system; the navigation module provides the class.
UCLASS(abstract, config = Engine)
class ENGINE_API UNavigationSystemBase : public UObject
{
	GENERATED_BODY()

public:
	UNavigationSystemBase() = default;

	// Called once, when the world begins play: its placed actors and players exist by then.
	virtual void InitializeForWorld(UWorld& World, FNavigationSystemRunMode Mode);
};

namespace FNavigationSystem
{
	// Makes the world's navigation system, of the navigation module's class, and initialises it for the
	// world; nothing when the world has one already or the module is not in the program.
	ENGINE_API void AddNavigationSystemToWorld(UWorld& WorldOwner, FNavigationSystemRunMode RunMode = FNavigationSystemRunMode::InferFromWorldMode);

	ENGINE_API UNavigationSystemBase* GetNavigationSystemOf(const UWorld* World);

	template <class T>
	T* GetCurrent(const UWorld* World)
	{
		return Cast<T>(GetNavigationSystemOf(World));
	}

	template <class T>
	T* GetCurrent(const UObject* WorldContextObject)
	{
		return WorldContextObject ? GetCurrent<T>(static_cast<const UWorld*>(WorldContextObject->GetWorld())) : nullptr;
	}
}
