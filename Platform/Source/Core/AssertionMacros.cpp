/*
 * Ends a failed assertion or reports a failed ensure, each with the expression, its place and an
 * optional formatted message. The assert path writes to stderr itself and aborts; the ensure path
 * logs an Error through GLog and returns, so its caller carries on.
 */
#include "Misc/AssertionMacros.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Containers/StringConv.h"
#include "Logging/LogVerbosity.h"
#include "Misc/OutputDeviceRedirector.h"
#include "StringFormat.h"
#include "UObject/NameTypes.h"

void FDebug::AssertFailedImpl(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	const std::wstring Message = UE::Core::Private::FormatStringV(Format, Args);
	va_end(Args);

	// Straight to stderr: the log devices may be what is broken.
	std::fflush(stdout);
	// The line break before the message is printed only when there is one, so a bare assertion
	// stays on one line.
	std::fprintf(stderr, "Assertion failed: %s [File:%s] [Line: %d]%s%s\n", Expr, File, Line, Message.empty() ? "" : "\n",
		TCHAR_TO_UTF8(Message.c_str()));
	std::fflush(stderr);
	std::abort();
}

void FDebug::EnsureFailedImpl(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	const std::wstring Message = UE::Core::Private::FormatStringV(Format, Args);
	va_end(Args);

	// Expr and File are narrow strings inside a wide format, hence %hs.
	const FString Report = FString::Printf(TEXT("Ensure condition failed: %hs [File:%hs] [Line: %d]%s%s"), Expr, File, Line,
		Message.empty() ? TEXT("") : TEXT("\n"), Message.c_str());
	static const FName LogOutputDevice(TEXT("LogOutputDevice"));
	GLog->Serialize(*Report, ELogVerbosity::Error, LogOutputDevice);
}
