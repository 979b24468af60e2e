#pragma once

#include <mutex>

#include "Containers/Array.h"
#include "CoreTypes.h"
#include "Misc/OutputDevice.h"

/**
 * Forwards every line to the devices added to it. GLog's instance starts with a stderr device that
 * prints Warning and more severe lines as "Category: Verbosity: message"; it prints the other
 * levels too only when the environment variable MOSSGRAVE_LOG is "all".
 */
class FOutputDeviceRedirector : public FOutputDevice
{
public:
	constexpr FOutputDeviceRedirector() = default;

	/** The instance GLog points at. */
	CORE_API static FOutputDeviceRedirector* Get();

	CORE_API void AddOutputDevice(FOutputDevice* OutputDevice);
	CORE_API void RemoveOutputDevice(FOutputDevice* OutputDevice);
	CORE_API bool IsRedirectingTo(FOutputDevice* OutputDevice);

	CORE_API void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override;
	CORE_API void Flush() override;

private:
	struct FDefaultDeviceTag
	{
	};
	constexpr explicit FOutputDeviceRedirector(FDefaultDeviceTag) : bDefaultDevicePending(true) {}
	friend union FGlobalLogStorage;

	void AddDefaultDeviceIfPending();

	std::mutex Mutex;
	TArray<FOutputDevice*> OutputDevices;
	bool bDefaultDevicePending = false;
};

/** Valid from the start of static initialisation until the process ends. */
CORE_API extern FOutputDeviceRedirector* GLog;
