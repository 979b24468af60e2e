/*
 * Declares C-style operations on null-terminated TCHAR strings, plus enums for choosing case
 * handling and search direction. The functions take raw pointers, so callers own the buffers.
 */
#pragma once

#include "CoreTypes.h"
#include "Misc/Char.h"

namespace ESearchCase
{
	enum Type
	{
		CaseSensitive,
		IgnoreCase,
	};
}

namespace ESearchDir
{
	enum Type
	{
		FromStart,
		FromEnd,
	};
}

/** Null-terminated TCHAR string helpers. */
struct FCString
{
	CORE_API static int32 Strlen(const TCHAR* String);
	/* No size is passed, so Dest must already have room for Src and its terminator; Strncpy takes
	   a limit. */
	CORE_API static TCHAR* Strcpy(TCHAR* Dest, const TCHAR* Src);
	/** Copies at most MaxLen - 1 characters and always null-terminates Dest. */
	CORE_API static TCHAR* Strncpy(TCHAR* Dest, const TCHAR* Src, int32 MaxLen);
	CORE_API static int32 Strcmp(const TCHAR* String1, const TCHAR* String2);
	CORE_API static int32 Stricmp(const TCHAR* String1, const TCHAR* String2);
	CORE_API static int32 Strncmp(const TCHAR* String1, const TCHAR* String2, SIZE_T Count);
	CORE_API static int32 Strnicmp(const TCHAR* String1, const TCHAR* String2, SIZE_T Count);
	CORE_API static int32 Atoi(const TCHAR* String);
	CORE_API static float Atof(const TCHAR* String);
	CORE_API static int32 Strtoi(const TCHAR* Start, TCHAR** End, int32 Base);
};
