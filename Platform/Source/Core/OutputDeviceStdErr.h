#pragma once

#include "Misc/OutputDevice.h"

/**
 * Prints Warning and more severe lines to stderr as "Category: Verbosity: message". The quieter levels
 * print as "Category: message" only when MOSSGRAVE_LOG=all, so test runs stay quiet by default.
 */
class FOutputDeviceStdErr final : public FOutputDevice
{
public:
	constexpr FOutputDeviceStdErr() = default;

	void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override;
	void Flush() override;
};
