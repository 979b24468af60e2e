/*
 * Interface for log sinks: subclasses must supply Serialize, while Flush does nothing by default.
 */
#pragma once

#include "CoreTypes.h"
#include "Logging/LogVerbosity.h"
#include "UObject/NameTypes.h"

/** Receives log lines. */
class FOutputDevice
{
public:
	/* Constexpr here lets FOutputDeviceRedirector's constructors be constexpr too. */
	constexpr FOutputDevice() = default;
	FOutputDevice(const FOutputDevice&) = default;
	FOutputDevice& operator=(const FOutputDevice&) = default;
	virtual ~FOutputDevice() = default;

	virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) = 0;
	virtual void Flush() {}
};
