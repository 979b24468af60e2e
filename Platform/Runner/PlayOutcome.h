#pragma once

#include "CoreMinimal.h"

// How a headless play ended; the runner's exit code.
enum class EPlayOutcome : int32
{
	Played = 0,
	// The content, the configuration or the level could not be loaded, or play could not start.
	BadContent = 1,
	// A value of the command line cannot be used (a log file that cannot be written, say).
	BadArguments = 2,
};
