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
// The short names forward to UE_PRIVATE_ macros, so that THIRD_PARTY_INCLUDES_START can hide them in one line each.
#define UE_PRIVATE_CHECK(expr, ExprText) \
	do \
	{ \
		if (!(expr)) [[unlikely]] \
		{ \
			FDebug::AssertFailed(ExprText, __FILE__, __LINE__, TEXT("")); \
		} \
	} while (false)

#define UE_PRIVATE_CHECKF(expr, ExprText, format, ...) \
	do \
	{ \
		if (!(expr)) [[unlikely]] \
		{ \
			FDebug::AssertFailed(ExprText, __FILE__, __LINE__, format __VA_OPT__(,) __VA_ARGS__); \
		} \
	} while (false)

#define UE_PRIVATE_ENSURE(expr, ExprText) \
	(!!(expr) || []() -> bool { \
		static bool bEnsureHasFired = false; \
		return FDebug::EnsureFailed(bEnsureHasFired, ExprText, __FILE__, __LINE__, TEXT("")); \
	}())

#define UE_PRIVATE_ENSURE_MSGF(expr, ExprText, format, ...) \
	(!!(expr) || [&]() -> bool { \
		static bool bEnsureHasFired = false; \
		return FDebug::EnsureFailed(bEnsureHasFired, ExprText, __FILE__, __LINE__, format __VA_OPT__(,) __VA_ARGS__); \
	}())

#define checkNoEntry() FDebug::AssertFailed("Enclosing block should never be called", __FILE__, __LINE__, TEXT(""))

#include "HAL/ThirdPartyHiddenMacros.inl"

// The states that THIRD_PARTY_INCLUDES_START and _END pop, a pair for each region a translation unit may have.
#include "HAL/ThirdPartyMacroStack.inl"
#include "HAL/ThirdPartyMacroStack.inl"
#include "HAL/ThirdPartyMacroStack.inl"
#include "HAL/ThirdPartyMacroStack.inl"
#include "HAL/ThirdPartyMacroStack.inl"
#include "HAL/ThirdPartyMacroStack.inl"
#include "HAL/ThirdPartyMacroStack.inl"
#include "HAL/ThirdPartyMacroStack.inl"
