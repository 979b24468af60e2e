/*
 * Creates a game world's navigation system and hands it out on request. The class is looked up by
 * path at run time, so a world simply goes without navigation when that class is not loaded.
 */
#include "AI/NavigationSystemBase.h"
#include "AI/Navigation/NavigationTypes.h"
#include "Engine/World.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	// The engine's setting NavigationSystemClassName, fixed here: the stand-in has one navigation module.
	const TCHAR* const NavigationSystemClassPath = TEXT("/Script/NavigationSystem.NavigationSystemV1");
}

const FNavAgentProperties FNavAgentProperties::DefaultProperties;

void UNavigationSystemBase::InitializeForWorld(UWorld& World, FNavigationSystemRunMode Mode)
{
	(void)World;
	(void)Mode;
}

void FNavigationSystem::AddNavigationSystemToWorld(UWorld& WorldOwner, FNavigationSystemRunMode RunMode)
{
	// A second call for the same world changes nothing.
	if (WorldOwner.GetNavigationSystem() || !WorldOwner.IsGameWorld())
	{
		return;
	}
	UClass* NavigationSystemClass = FindObject<UClass>(nullptr, NavigationSystemClassPath);
	if (!NavigationSystemClass || !NavigationSystemClass->IsChildOf(UNavigationSystemBase::StaticClass()))
	{
		return;
	}
	UNavigationSystemBase* NavigationSystem = NewObject<UNavigationSystemBase>(&WorldOwner, NavigationSystemClass);
	// Stored before it is initialized, so that code run by InitializeForWorld can already find it
	// through the world.
	WorldOwner.SetNavigationSystem(NavigationSystem);
	// Only game worlds get this far, so inferring the mode can only give GameMode.
	NavigationSystem->InitializeForWorld(WorldOwner, RunMode == FNavigationSystemRunMode::InferFromWorldMode ? FNavigationSystemRunMode::GameMode : RunMode);
}

UNavigationSystemBase* FNavigationSystem::GetNavigationSystemOf(const UWorld* World)
{
	return World ? World->GetNavigationSystem() : nullptr;
}
