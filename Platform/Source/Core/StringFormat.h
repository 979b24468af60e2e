#pragma once

#include <cstdarg>
#include <string>

#include "CoreTypes.h"

namespace UE::Core::Private
{
	/**
	 * Formats like vswprintf but with the engine's conventions (%s takes a const TCHAR*, %c a TCHAR,
	 * %hs and %S a UTF-8 const ANSICHAR*), independent of the C locale, and without any size limit.
	 */
	std::wstring FormatStringV(const TCHAR* Format, va_list Args);
}
