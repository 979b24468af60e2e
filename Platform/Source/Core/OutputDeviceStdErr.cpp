/*
 * Writes log lines to stderr, dropping the quiet levels unless the environment asks for them.
 */
#include "OutputDeviceStdErr.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Containers/StringConv.h"
#include "Containers/UnrealString.h"

namespace
{
	bool IsVerboseOutputRequested()
	{
		const char* Setting = std::getenv("MOSSGRAVE_LOG");
		return Setting != nullptr && std::strcmp(Setting, "all") == 0;
	}
}

void FOutputDeviceStdErr::Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category)
{
	// NoLogging is the lowest value, so it would pass the severity test below if not turned away
	// first.
	if (Verbosity == ELogVerbosity::NoLogging)
	{
		return;
	}
	// Lower values are more severe.
	const bool bSevere = Verbosity <= ELogVerbosity::Warning;
	if (!bSevere && !IsVerboseOutputRequested())
	{
		return;
	}

	FString Line;
	if (!Category.IsNone())
	{
		Line = Category.ToString() + TEXT(": ");
	}
	if (bSevere)
	{
		Line += ToString(Verbosity);
		Line += TEXT(": ");
	}
	Line += V;
	std::fprintf(stderr, "%s\n", TCHAR_TO_UTF8(*Line));
}

void FOutputDeviceStdErr::Flush()
{
	std::fflush(stderr);
}
