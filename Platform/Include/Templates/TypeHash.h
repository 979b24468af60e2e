/*
 * Hashes built-in types, enums and pointers to 32 bits, one overload per kind; the same number
 * held in different types may hash differently.
 */
#pragma once

#include <cstdint>
#include <type_traits>

#include "CoreTypes.h"

inline constexpr uint32 GetTypeHash(const uint8 A) { return A; }
// Sign extension fills the upper bits: -1 becomes 0xFFFFFFFF, while the uint8 255 stays 255.
inline constexpr uint32 GetTypeHash(const int8 A) { return static_cast<uint32>(A); }
inline constexpr uint32 GetTypeHash(const uint16 A) { return A; }
inline constexpr uint32 GetTypeHash(const int16 A) { return static_cast<uint32>(A); }
inline constexpr uint32 GetTypeHash(const uint32 A) { return A; }
inline constexpr uint32 GetTypeHash(const int32 A) { return static_cast<uint32>(A); }
// Folds in the high half, which a plain cast would drop: 1 << 32 gives 0 + 1 * 23 = 23. Values
// below 1 << 32 hash as their uint32 does.
inline constexpr uint32 GetTypeHash(const uint64 A) { return static_cast<uint32>(A) + static_cast<uint32>(A >> 32) * 23u; }
inline constexpr uint32 GetTypeHash(const int64 A) { return GetTypeHash(static_cast<uint64>(A)); }
inline constexpr uint32 GetTypeHash(const bool A) { return A ? 1u : 0u; }
inline constexpr uint32 GetTypeHash(const ANSICHAR A) { return static_cast<uint32>(A); }
inline constexpr uint32 GetTypeHash(const WIDECHAR A) { return static_cast<uint32>(A); }
inline constexpr uint32 GetTypeHash(const char8_t A) { return A; }
inline constexpr uint32 GetTypeHash(const char16_t A) { return A; }
inline constexpr uint32 GetTypeHash(const char32_t A) { return A; }

template <typename EnumType>
	requires std::is_enum_v<EnumType>
constexpr uint32 GetTypeHash(const EnumType A)
{
	return GetTypeHash(static_cast<std::underlying_type_t<EnumType>>(A));
}

template <typename T>
uint32 GetTypeHash(T* const A)
{
	// Allocations are aligned, so the low bits carry no information; fold the high half in as well.
	const uint64 Address = static_cast<uint64>(reinterpret_cast<std::uintptr_t>(A));
	// The first term keeps address bits 4 to 35 and the second starts at bit 36, so together they
	// cover everything above the low four.
	return static_cast<uint32>(Address >> 4) ^ static_cast<uint32>(Address >> 36);
}
