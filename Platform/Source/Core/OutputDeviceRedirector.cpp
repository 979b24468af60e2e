#include "Misc/OutputDeviceRedirector.h"

#include "OutputDeviceStdErr.h"

/**
 * GLog's redirector and its default device, constant-initialised so they work before any dynamic
 * initialiser runs, and never destroyed so static destructors can still log.
 */
union FGlobalLogStorage
{
	constexpr FGlobalLogStorage() : Devices() {}
	~FGlobalLogStorage() {}

	struct FDevices
	{
		constexpr FDevices() : Redirector(FOutputDeviceRedirector::FDefaultDeviceTag()) {}

		FOutputDeviceRedirector Redirector;
		FOutputDeviceStdErr StdErr;
	} Devices;
};

namespace
{
	constinit FGlobalLogStorage GGlobalLogStorage;
}

constinit FOutputDeviceRedirector* GLog = &GGlobalLogStorage.Devices.Redirector;

FOutputDeviceRedirector* FOutputDeviceRedirector::Get()
{
	return &GGlobalLogStorage.Devices.Redirector;
}

void FOutputDeviceRedirector::AddDefaultDeviceIfPending()
{
	// The device list cannot be filled in a constant initialiser, so GLog's stderr device joins on first use.
	if (bDefaultDevicePending)
	{
		bDefaultDevicePending = false;
		OutputDevices.Add(&GGlobalLogStorage.Devices.StdErr);
	}
}

void FOutputDeviceRedirector::AddOutputDevice(FOutputDevice* OutputDevice)
{
	std::lock_guard<std::mutex> Lock(Mutex);
	AddDefaultDeviceIfPending();
	if (OutputDevice)
	{
		OutputDevices.AddUnique(OutputDevice);
	}
}

void FOutputDeviceRedirector::RemoveOutputDevice(FOutputDevice* OutputDevice)
{
	std::lock_guard<std::mutex> Lock(Mutex);
	AddDefaultDeviceIfPending();
	OutputDevices.Remove(OutputDevice);
}

bool FOutputDeviceRedirector::IsRedirectingTo(FOutputDevice* OutputDevice)
{
	std::lock_guard<std::mutex> Lock(Mutex);
	AddDefaultDeviceIfPending();
	return OutputDevices.Contains(OutputDevice);
}

void FOutputDeviceRedirector::Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category)
{
	TArray<FOutputDevice*> Targets;
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		AddDefaultDeviceIfPending();
		Targets = OutputDevices;
	}
	// Called outside the lock, so a device may itself log or change the device list.
	for (FOutputDevice* Device : Targets)
	{
		Device->Serialize(V, Verbosity, Category);
	}
}

void FOutputDeviceRedirector::Flush()
{
	TArray<FOutputDevice*> Targets;
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		AddDefaultDeviceIfPending();
		Targets = OutputDevices;
	}
	for (FOutputDevice* Device : Targets)
	{
		Device->Flush();
	}
}
