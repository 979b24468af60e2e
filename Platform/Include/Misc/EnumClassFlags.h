/*
 * Lets enum values serve as bit sets: a macro gives one enum its bitwise operators, and four
 * templates test, set and clear bits. Both work through the enum's underlying integer type, so the
 * templates also serve an enum without the macro.
 */
#pragma once

#include <type_traits>

// Defines the bitwise operators for a flag enum (scoped or not), so its values combine without casts.
#define ENUM_CLASS_FLAGS(Enum) \
	inline constexpr Enum operator|(Enum Lhs, Enum Rhs) \
	{ \
		return static_cast<Enum>(static_cast<std::underlying_type_t<Enum>>(Lhs) | static_cast<std::underlying_type_t<Enum>>(Rhs)); \
	} \
	inline constexpr Enum operator&(Enum Lhs, Enum Rhs) \
	{ \
		return static_cast<Enum>(static_cast<std::underlying_type_t<Enum>>(Lhs) & static_cast<std::underlying_type_t<Enum>>(Rhs)); \
	} \
	inline constexpr Enum operator^(Enum Lhs, Enum Rhs) \
	{ \
		return static_cast<Enum>(static_cast<std::underlying_type_t<Enum>>(Lhs) ^ static_cast<std::underlying_type_t<Enum>>(Rhs)); \
	} \
	inline constexpr Enum& operator|=(Enum& Lhs, Enum Rhs) { return Lhs = Lhs | Rhs; } \
	inline constexpr Enum& operator&=(Enum& Lhs, Enum Rhs) { return Lhs = Lhs & Rhs; } \
	inline constexpr Enum& operator^=(Enum& Lhs, Enum Rhs) { return Lhs = Lhs ^ Rhs; } \
	inline constexpr bool operator!(Enum E) { return !static_cast<std::underlying_type_t<Enum>>(E); } \
	inline constexpr Enum operator~(Enum E) { return static_cast<Enum>(~static_cast<std::underlying_type_t<Enum>>(E)); }

template <typename Enum>
constexpr bool EnumHasAllFlags(Enum Flags, Enum Contains)
{
	using FUnderlying = std::underlying_type_t<Enum>;
	// Compares with the whole mask, so one missing bit fails: flags 2 against mask 6 leave 2, not
	// 6, hence false. An empty mask gives true.
	return (static_cast<FUnderlying>(Flags) & static_cast<FUnderlying>(Contains)) == static_cast<FUnderlying>(Contains);
}

template <typename Enum>
constexpr bool EnumHasAnyFlags(Enum Flags, Enum Contains)
{
	using FUnderlying = std::underlying_type_t<Enum>;
	// One shared bit is enough: flags 2 against mask 6 give true. An empty mask gives false,
	// unlike in EnumHasAllFlags.
	return (static_cast<FUnderlying>(Flags) & static_cast<FUnderlying>(Contains)) != 0;
}

template <typename Enum>
constexpr void EnumAddFlags(Enum& Flags, Enum FlagsToAdd)
{
	using FUnderlying = std::underlying_type_t<Enum>;
	Flags = static_cast<Enum>(static_cast<FUnderlying>(Flags) | static_cast<FUnderlying>(FlagsToAdd));
}

template <typename Enum>
constexpr void EnumRemoveFlags(Enum& Flags, Enum FlagsToRemove)
{
	using FUnderlying = std::underlying_type_t<Enum>;
	// Bits that Flags doesn't have are ignored: 5 with 6 removed becomes 1.
	Flags = static_cast<Enum>(static_cast<FUnderlying>(Flags) & ~static_cast<FUnderlying>(FlagsToRemove));
}
