/*
 * Carries a log statement from UE_LOG to the formatting functions and defines the category objects
 * it names. UE_LOG tests the compile-time limit first, then the category's run-time one, so a
 * suppressed message never evaluates its arguments. What passes goes through FMsg's templates,
 * which check and convert the arguments before the C-style variadic calls.
 */
#pragma once

#include <type_traits>

#include "CoreTypes.h"
#include "Logging/LogCategory.h"
#include "Logging/LogVerbosity.h"
#include "Templates/IsValidVariadicFunctionArg.h"
#include "UObject/NameTypes.h"

/** Formats a log line like FString::Printf and sends it to GLog. */
struct FMsg
{
	template <typename... Types>
	static void Logf(const ANSICHAR* File, int32 Line, const FName& Category, ELogVerbosity::Type Verbosity, const TCHAR* Format, Types... Args)
	{
		// A C variadic call carries no argument types, so unsuitable ones must be stopped here, at
		// compile time.
		UE_STATIC_ASSERT_VALID_VARARGS(Types);
		LogfImpl(File, Line, Category, Verbosity, Format, UE::Core::Private::ToVarArg(Args)...);
	}

	/** Logs with Fatal verbosity, then aborts. */
	template <typename... Types>
	[[noreturn]] static void LogfFatal(const ANSICHAR* File, int32 Line, const FName& Category, const TCHAR* Format, Types... Args)
	{
		UE_STATIC_ASSERT_VALID_VARARGS(Types);
		LogfFatalImpl(File, Line, Category, Format, UE::Core::Private::ToVarArg(Args)...);
	}

private:
	CORE_API static void LogfImpl(const ANSICHAR* File, int32 Line, const FName& Category, ELogVerbosity::Type Verbosity, const TCHAR* Format, ...);
	[[noreturn]] CORE_API static void LogfFatalImpl(const ANSICHAR* File, int32 Line, const FName& Category, const TCHAR* Format, ...);
};

// Defines the category's own struct type and declares one shared object of it. For LogFoo the type
// is FLogCategoryLogFoo.
#define DECLARE_LOG_CATEGORY_EXTERN(CategoryName, DefaultVerbosity, CompileTimeVerbosity) \
	extern struct FLogCategory##CategoryName : public FLogCategory<ELogVerbosity::DefaultVerbosity, ELogVerbosity::CompileTimeVerbosity> \
	{ \
		FLogCategory##CategoryName() : FLogCategory(TEXT(#CategoryName)) {} \
	} CategoryName

// Needs the struct from DECLARE_LOG_CATEGORY_EXTERN in view, and belongs in one source file, since
// a second would define the object twice.
#define DEFINE_LOG_CATEGORY(CategoryName) FLogCategory##CategoryName CategoryName

// Needs no earlier declaration; each source file that uses it gets its own object, with its own
// run-time verbosity.
#define DEFINE_LOG_CATEGORY_STATIC(CategoryName, DefaultVerbosity, CompileTimeVerbosity) \
	static struct FLogCategory##CategoryName : public FLogCategory<ELogVerbosity::DefaultVerbosity, ELogVerbosity::CompileTimeVerbosity> \
	{ \
		FLogCategory##CategoryName() : FLogCategory(TEXT(#CategoryName)) {} \
	} CategoryName

// Messages above the category's compile-time verbosity compile away; Fatal always logs and never returns.
#define UE_LOG(CategoryName, Verbosity, Format, ...) \
	do \
	{ \
		if constexpr (ELogVerbosity::Verbosity == ELogVerbosity::Fatal) \
		{ \
			FMsg::LogfFatal(__FILE__, __LINE__, CategoryName.GetCategoryName(), Format __VA_OPT__(,) __VA_ARGS__); \
		} \
		else if constexpr (ELogVerbosity::Verbosity <= std::remove_cvref_t<decltype(CategoryName)>::CompileTimeVerbosity) \
		{ \
			if (!CategoryName.IsSuppressed(ELogVerbosity::Verbosity)) \
			{ \
				FMsg::Logf(__FILE__, __LINE__, CategoryName.GetCategoryName(), ELogVerbosity::Verbosity, Format __VA_OPT__(,) __VA_ARGS__); \
			} \
		} \
	} while (false)
