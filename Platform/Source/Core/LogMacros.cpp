/*
 * Formats log messages and passes them to GLog under their category. The ordinary path returns to
 * the caller, while the fatal one adds the source position, flushes the devices and aborts.
 */
#include "Logging/LogMacros.h"

#include <cstdarg>
#include <cstdlib>
#include <string>

#include "Misc/OutputDeviceRedirector.h"
#include "StringFormat.h"

void FMsg::LogfImpl(const ANSICHAR* File, int32 Line, const FName& Category, ELogVerbosity::Type Verbosity, const TCHAR* Format, ...)
{
	(void)File;
	(void)Line;
	va_list Args;
	va_start(Args, Format);
	const std::wstring Message = UE::Core::Private::FormatStringV(Format, Args);
	va_end(Args);
	GLog->Serialize(Message.c_str(), Verbosity, Category);
}

void FMsg::LogfFatalImpl(const ANSICHAR* File, int32 Line, const FName& Category, const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	const std::wstring Message = UE::Core::Private::FormatStringV(Format, Args);
	va_end(Args);
	const FString Report = FString::Printf(TEXT("%s [File:%hs] [Line: %d]"), Message.c_str(), File, Line);
	GLog->Serialize(*Report, ELogVerbosity::Fatal, Category);
	// Must come before the abort, which runs no destructors and need not write out buffered
	// output.
	GLog->Flush();
	std::abort();
}
