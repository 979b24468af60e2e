#pragma once

#include "CoreTypes.h"

namespace ELogVerbosity
{
	/** Lower values are more severe; a category shows messages up to its verbosity. */
	enum Type : uint8
	{
		NoLogging = 0,
		Fatal,
		Error,
		Warning,
		Display,
		Log,
		Verbose,
		VeryVerbose,
		All = VeryVerbose,
	};
}

/** "Fatal", "Error", "Warning", ...; the enumerator's name. */
CORE_API const TCHAR* ToString(ELogVerbosity::Type Verbosity);
