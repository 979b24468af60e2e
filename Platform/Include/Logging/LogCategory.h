/*
 * Pairs a log category's name with its verbosity limits. The base holds the run-time state, and
 * the template passes its own arguments to the base's constructor.
 */
#pragma once

#include "CoreTypes.h"
#include "Logging/LogVerbosity.h"
#include "UObject/NameTypes.h"

/** A named log category with a run-time verbosity, capped by the one it was compiled with. */
struct FLogCategoryBase
{
	CORE_API FLogCategoryBase(const TCHAR* InCategoryName, ELogVerbosity::Type InDefaultVerbosity, ELogVerbosity::Type InCompileTimeVerbosity);

	/* With Verbosity at Warning (3), Log (5) is suppressed and Error (2) is not. */
	bool IsSuppressed(ELogVerbosity::Type VerbosityLevel) const { return VerbosityLevel > Verbosity; }
	const FName& GetCategoryName() const { return CategoryName; }
	ELogVerbosity::Type GetVerbosity() const { return Verbosity; }
	CORE_API void SetVerbosity(ELogVerbosity::Type NewVerbosity);

private:
	ELogVerbosity::Type Verbosity;
	ELogVerbosity::Type CompileTimeVerbosity;
	FName CategoryName;
};

template <ELogVerbosity::Type InDefaultVerbosity, ELogVerbosity::Type InCompileTimeVerbosity>
struct FLogCategory : public FLogCategoryBase
{
	/* A constant of the type, so that UE_LOG can test it in if constexpr. */
	static constexpr ELogVerbosity::Type CompileTimeVerbosity = InCompileTimeVerbosity;

	FLogCategory(const TCHAR* InCategoryName) : FLogCategoryBase(InCategoryName, InDefaultVerbosity, InCompileTimeVerbosity) {}
};
