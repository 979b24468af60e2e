/*
 * Starts and stops the engine's modules, with bStarted turning a repeated PreInit or an unmatched
 * Exit into a no-op; new UObjects are processed before modules load.
 */
#include "LaunchEngineLoop.h"
#include "Modules/ModuleManager.h"
#include "UObject/UObjectGlobals.h"

FEngineLoop GEngineLoop;

int32 FEngineLoop::PreInit(const TCHAR* CmdLine)
{
	(void)CmdLine;
	if (bStarted)
	{
		return 0;
	}
	ProcessNewlyLoadedUObjects();
	FModuleManager::Get().LoadModulesForProject();
	bStarted = true;
	return 0;
}

void FEngineLoop::Exit()
{
	if (!bStarted)
	{
		return;
	}
	FModuleManager::Get().UnloadModulesAtShutdown();
	bStarted = false;
}
