#pragma once

#include "CoreMinimal.h"

// Starts and stops the engine around the game: builds the compiled-in types and their default objects,
// initialises the statically linked modules, and shuts them down again.
class FEngineLoop
{
public:
	int32 PreInit(const TCHAR* CmdLine);
	void Exit();
	bool IsStarted() const { return bStarted; }

private:
	bool bStarted = false;
};

extern FEngineLoop GEngineLoop;
