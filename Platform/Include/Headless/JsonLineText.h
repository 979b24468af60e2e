#pragma once

#include "CoreMinimal.h"
#include <string>

// The pieces of a JSON line that the headless tools write (the event log, input recordings).
struct ENGINE_API FJsonLineText
{
	// Quoted and escaped, in UTF-8.
	static void AppendString(std::string& Out, const FString& Text);

	// The shortest text that reads back as the same double; JSON has no infinities or NaN, so they are
	// written as null rather than as a line no reader accepts.
	static void AppendNumber(std::string& Out, double Value);
};
