#pragma once

#include <cstddef>
#include <type_traits>

/** True for the argument types that can travel safely through a C variadic formatting call. */
template <typename T>
struct TIsValidVariadicFunctionArg
{
	static constexpr bool Value = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_pointer_v<T>
		|| std::is_same_v<T, std::nullptr_t>;
};

namespace UE::Core::Private
{
	// Enums go through as their underlying integer: a scoped enum is not promoted by the ellipsis,
	// so a narrow one would otherwise be read back as int with undefined upper bits.
	template <typename T>
	constexpr auto ToVarArg(T Arg)
	{
		if constexpr (std::is_enum_v<T>)
		{
			return static_cast<std::underlying_type_t<T>>(Arg);
		}
		else
		{
			return Arg;
		}
	}
}

#define UE_STATIC_ASSERT_VALID_VARARGS(Types) \
	static_assert((TIsValidVariadicFunctionArg<Types>::Value && ...), \
		"Invalid argument passed to a formatting function: pass *String for an FString and plain numbers or pointers otherwise")
