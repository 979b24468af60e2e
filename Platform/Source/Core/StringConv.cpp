/*
 * Converts text between TCHAR and UTF-8 during construction, appending the result to Converted.
 * The overloads without a length measure up to the terminator first; a null source or a length of
 * zero or less appends nothing.
 */
#include "Containers/StringConv.h"

#include <string>

#include "Utf8Codec.h"

FTCHARToUTF8::FTCHARToUTF8(const TCHAR* Source)
	: FTCHARToUTF8(Source, Source ? static_cast<int32>(std::char_traits<TCHAR>::length(Source)) : 0)
{
}

FTCHARToUTF8::FTCHARToUTF8(const TCHAR* Source, int32 SourceLen)
{
	if (Source && SourceLen > 0)
	{
		UE::Core::Private::AppendTCharsAsUtf8(Converted, Source, static_cast<size_t>(SourceLen));
	}
}

FUTF8ToTCHAR::FUTF8ToTCHAR(const ANSICHAR* Source)
	: FUTF8ToTCHAR(Source, Source ? static_cast<int32>(std::char_traits<ANSICHAR>::length(Source)) : 0)
{
}

FUTF8ToTCHAR::FUTF8ToTCHAR(const ANSICHAR* Source, int32 SourceLen)
{
	if (Source && SourceLen > 0)
	{
		UE::Core::Private::AppendUtf8AsTChars(Converted, Source, static_cast<size_t>(SourceLen));
	}
}
