#pragma once

#include <string>

#include "CoreTypes.h"

/** Converts a TCHAR string to a null-terminated UTF-8 copy that lives as long as this object. */
class FTCHARToUTF8
{
public:
	explicit FTCHARToUTF8(const TCHAR* Source);
	FTCHARToUTF8(const TCHAR* Source, int32 SourceLen);

	FTCHARToUTF8(const FTCHARToUTF8&) = delete;
	FTCHARToUTF8& operator=(const FTCHARToUTF8&) = delete;

	const ANSICHAR* Get() const { return Converted.c_str(); }
	/** Length in bytes, excluding the terminator. */
	int32 Length() const { return static_cast<int32>(Converted.size()); }

private:
	std::string Converted;
};

/** Decodes a UTF-8 string to a null-terminated TCHAR copy; malformed sequences become U+FFFD. */
class FUTF8ToTCHAR
{
public:
	explicit FUTF8ToTCHAR(const ANSICHAR* Source);
	FUTF8ToTCHAR(const ANSICHAR* Source, int32 SourceLen);

	FUTF8ToTCHAR(const FUTF8ToTCHAR&) = delete;
	FUTF8ToTCHAR& operator=(const FUTF8ToTCHAR&) = delete;

	const TCHAR* Get() const { return Converted.c_str(); }
	/** Length in TCHARs, excluding the terminator. */
	int32 Length() const { return static_cast<int32>(Converted.size()); }

private:
	std::wstring Converted;
};

/** The pointer stays valid until the end of the full expression that uses it. */
#define TCHAR_TO_UTF8(str) (FTCHARToUTF8(static_cast<const TCHAR*>(str)).Get())
#define UTF8_TO_TCHAR(str) (FUTF8ToTCHAR(static_cast<const ANSICHAR*>(str)).Get())
