#pragma once

#include <cstddef>
#include <string>

#include "CoreTypes.h"

namespace UE::Core::Private
{
	/** Decodes UTF-8; each malformed or truncated sequence becomes one U+FFFD. */
	void AppendUtf8AsTChars(std::wstring& Out, const ANSICHAR* Source, size_t SourceLen);

	/** Encodes code points as UTF-8; surrogates and values past U+10FFFF become U+FFFD. */
	void AppendTCharsAsUtf8(std::string& Out, const TCHAR* Source, size_t SourceLen);
}
