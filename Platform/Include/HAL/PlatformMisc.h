#pragma once

#include "CoreTypes.h"

struct CORE_API FPlatformMisc
{
	// Copies the build-target name, with its terminating null, over the engine's own target-name text.
	static void SetUBTTargetName(const TCHAR* InTargetName);
	static const TCHAR* GetUBTTargetName();
	// The target-name text itself: 128 characters, "UnrealGame" until a target names itself.
	static const TCHAR* GetUBTTargetNameBuffer(int32& OutCapacity);
};
