// libFuzzer target of the content loader: each input is the text of one content file, loaded as a package
// beside the project's content. Whatever the text, the load either succeeds without errors or fails with
// errors of that file and leaves nothing of it behind; once unmounted, not even a loaded package stays.
#include "ContentError.h"
#include "ContentLoader.h"
#include "ContentRegistry.h"
#include "LaunchEngineLoop.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UObjectIterator.h"
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
	const TCHAR* const FuzzPackagePath = TEXT("/Game/Fuzz/FuzzInput");
	const TCHAR* const FuzzFilename = TEXT("Fuzz/FuzzInput.json");

	// Live objects once the project's content is loaded: what every input must come back to.
	int32 GBaselineObjectCount = 0;

	int32 CountLiveObjects()
	{
		int32 Count = 0;
		for (TObjectIterator<UObject> It; It; ++It)
		{
			++Count;
		}
		return Count;
	}

	// Printed to stdout: the scripts close stderr, where every failed load logs its errors.
	[[noreturn]] void Fail(const char* Invariant, const TArray<FContentError>& Errors)
	{
		std::printf("ContentLoaderFuzzer: broken invariant: %s\n", Invariant);
		for (const FContentError& Error : Errors)
		{
			std::printf("  %s\n", TCHAR_TO_UTF8(*Error.ToString()));
		}
		std::fflush(stdout);
		std::abort();
	}

	void Require(bool bHolds, const char* Invariant, const TArray<FContentError>& Errors)
	{
		if (!bHolds)
		{
			Fail(Invariant, Errors);
		}
	}
}

extern "C" int LLVMFuzzerInitialize(int* /*Argc*/, char*** /*Argv*/)
{
	// Mounted before start-up, as the runner does: the game mode's default object looks the player's Blueprint up.
	TArray<FContentError> Errors;
	Require(FContentLoader::Get().Mount(TEXT("/Game/"), FString(TEXT(MOSSGRAVE_PROJECT_DIR)) / TEXT("Content"), Errors), "the project's content mounts", Errors);
	GEngineLoop.PreInit(TEXT(""));
	// Loaded up front, so that an input referring to the project's content loads nothing that stays.
	for (const FString& PackagePath : FContentRegistry::Get().GetRegisteredPackages())
	{
		if (FContentLoader::Get().GetFilename(PackagePath).IsEmpty())
		{
			continue;
		}
		Require(FContentLoader::Get().LoadPackage(PackagePath, Errors) != nullptr, "the project's content loads", Errors);
	}
	CollectGarbage();
	GBaselineObjectCount = CountLiveObjects();
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	const std::string Text(reinterpret_cast<const char*>(Data), Size);
	FContentLoader& Loader = FContentLoader::Get();
	TArray<FContentError> Errors;
	const UPackage* Package = Loader.LoadPackageFromText(FuzzPackagePath, FuzzFilename, Text, Errors);
	if (Package)
	{
		Require(Errors.IsEmpty(), "a load that succeeds reports no error", Errors);
		Require(FContentRegistry::Get().IsLoaded(FuzzPackagePath), "a loaded package is registered as loaded", Errors);
	}
	else
	{
		Require(!Errors.IsEmpty(), "a failed load reports its errors", Errors);
		for (const FContentError& Error : Errors)
		{
			// The project's content is loaded already and sound: every error is the input's.
			Require(Error.File == FuzzFilename && !Error.Reason.IsEmpty(), "every error names the input's file and a reason", Errors);
		}
		const TArray<FContentError>* Kept = Loader.FindLoadErrors(FuzzPackagePath);
		Require(Kept && *Kept == Errors, "a failed load keeps the errors it reported", Errors);
		Require(FContentRegistry::Get().HasFailed(FuzzPackagePath), "a failed load is registered as failed", Errors);
		Require(FindPackage(nullptr, FuzzPackagePath) == nullptr, "a failed load leaves no package", Errors);
		Require(CountLiveObjects() == GBaselineObjectCount, "a failed load leaves nothing in memory", Errors);
	}
	Require(Loader.Unmount(FuzzPackagePath), "the input's package unmounts", Errors);
	Require(!FContentRegistry::Get().IsRegistered(FuzzPackagePath), "an unmounted package is not registered", Errors);
	Require(CountLiveObjects() == GBaselineObjectCount, "nothing of an unmounted package stays in memory", Errors);
	return 0;
}
