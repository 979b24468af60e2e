#pragma once

#include <cstddef>
#include <cstdint>

#define PLATFORM_LINUX 1
#define PLATFORM_WINDOWS 0

// This build is an editor-less game build: editor-only members are not compiled (the header tool reflects
// them under the same condition).
#ifndef WITH_EDITOR
#define WITH_EDITOR 0
#endif
#ifndef WITH_EDITORONLY_DATA
#define WITH_EDITORONLY_DATA 0
#endif

typedef std::int8_t int8;
typedef std::int16_t int16;
typedef std::int32_t int32;
typedef std::int64_t int64;
typedef std::uint8_t uint8;
typedef std::uint16_t uint16;
typedef std::uint32_t uint32;
typedef std::uint64_t uint64;
typedef std::size_t SIZE_T;

typedef char ANSICHAR;
typedef wchar_t WIDECHAR;
typedef WIDECHAR TCHAR;
typedef char8_t UTF8CHAR;

static_assert(sizeof(TCHAR) == 4, "TCHAR is expected to hold a whole UTF-32 code point on this platform");

#define FORCEINLINE inline __attribute__((always_inline))
#define FORCENOINLINE __attribute__((noinline))

#define CORE_API

// Pasting through a second macro lets TEXT() take a macro argument that expands to a literal.
#define UE_PRIVATE_TEXT_PASTE(x) L##x
#define TEXT(x) UE_PRIVATE_TEXT_PASTE(x)
