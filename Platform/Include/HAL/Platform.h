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

#define UE_PRIVATE_POP_HIDDEN_MACROS \
	_Pragma("pop_macro(\"TEXT\")") \
	_Pragma("pop_macro(\"check\")") \
	_Pragma("pop_macro(\"checkf\")") \
	_Pragma("pop_macro(\"verify\")") \
	_Pragma("pop_macro(\"ensure\")") \
	_Pragma("pop_macro(\"ensureMsgf\")")

// Foreign headers (Bullet, nlohmann/json, CLI11) are included between these. Inside, the engine's short
// macros (TEXT, check, checkf, verify, ensure, ensureMsgf) are undefined and the project's strict warnings
// are off; THIRD_PARTY_INCLUDES_END brings both back. Up to eight regions per translation unit (see
// HAL/ThirdPartyMacroStack.inl); a region beyond those leaves the macros defined.
#define THIRD_PARTY_INCLUDES_START \
	_Pragma("GCC diagnostic push") \
	_Pragma("GCC diagnostic ignored \"-Wpedantic\"") \
	_Pragma("GCC diagnostic ignored \"-Wshadow\"") \
	_Pragma("GCC diagnostic ignored \"-Wconversion\"") \
	_Pragma("GCC diagnostic ignored \"-Wsign-conversion\"") \
	_Pragma("GCC diagnostic ignored \"-Wsign-compare\"") \
	_Pragma("GCC diagnostic ignored \"-Wnon-virtual-dtor\"") \
	_Pragma("GCC diagnostic ignored \"-Woverloaded-virtual\"") \
	_Pragma("GCC diagnostic ignored \"-Wunused-parameter\"") \
	_Pragma("GCC diagnostic ignored \"-Wunused-variable\"") \
	_Pragma("GCC diagnostic ignored \"-Wunused-but-set-variable\"") \
	_Pragma("GCC diagnostic ignored \"-Wunused-function\"") \
	_Pragma("GCC diagnostic ignored \"-Wmissing-field-initializers\"") \
	_Pragma("GCC diagnostic ignored \"-Wdeprecated-declarations\"") \
	UE_PRIVATE_POP_HIDDEN_MACROS

#define THIRD_PARTY_INCLUDES_END \
	UE_PRIVATE_POP_HIDDEN_MACROS \
	_Pragma("GCC diagnostic pop")
