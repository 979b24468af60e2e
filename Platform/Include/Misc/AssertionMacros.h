#pragma once

#include "CoreTypes.h"
#include "Templates/IsValidVariadicFunctionArg.h"

/** Failure reporting behind check, verify and ensure. */
struct FDebug
{
	/** Prints the failed expression, its location and the formatted message to stderr, then aborts. */
	template <typename... Types>
	[[noreturn]] static void AssertFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Format, Types... Args)
	{
		UE_STATIC_ASSERT_VALID_VARARGS(Types);
		AssertFailedImpl(Expr, File, Line, Format, UE::Core::Private::ToVarArg(Args)...);
	}

	/** Logs a failed ensure the first time its call site fires; always returns false. */
	template <typename... Types>
	static bool EnsureFailed(bool& bHasFired, const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Format, Types... Args)
	{
		UE_STATIC_ASSERT_VALID_VARARGS(Types);
		if (!bHasFired)
		{
			bHasFired = true;
			EnsureFailedImpl(Expr, File, Line, Format, UE::Core::Private::ToVarArg(Args)...);
		}
		return false;
	}

private:
	[[noreturn]] CORE_API static void AssertFailedImpl(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Format, ...);
	CORE_API static void EnsureFailedImpl(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Format, ...);
};

// Assertions stay on in every build type: a broken invariant must stop the game, not corrupt it.
#define check(expr) \
	do \
	{ \
		if (!(expr)) [[unlikely]] \
		{ \
			FDebug::AssertFailed(#expr, __FILE__, __LINE__, TEXT("")); \
		} \
	} while (false)

#define checkf(expr, format, ...) \
	do \
	{ \
		if (!(expr)) [[unlikely]] \
		{ \
			FDebug::AssertFailed(#expr, __FILE__, __LINE__, format __VA_OPT__(,) __VA_ARGS__); \
		} \
	} while (false)

#define checkNoEntry() FDebug::AssertFailed("Enclosing block should never be called", __FILE__, __LINE__, TEXT(""))

#define verify(expr) check(expr)

#define ensure(expr) \
	(!!(expr) || []() -> bool { \
		static bool bEnsureHasFired = false; \
		return FDebug::EnsureFailed(bEnsureHasFired, #expr, __FILE__, __LINE__, TEXT("")); \
	}())

#define ensureMsgf(expr, format, ...) \
	(!!(expr) || [&]() -> bool { \
		static bool bEnsureHasFired = false; \
		return FDebug::EnsureFailed(bEnsureHasFired, #expr, __FILE__, __LINE__, format __VA_OPT__(,) __VA_ARGS__); \
	}())
