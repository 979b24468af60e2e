#pragma once

#include <utility>

/** A key and a value; the element type of TMap. Supports structured bindings through its two public members. */
template <typename KeyType, typename ValueType>
struct TPair
{
	KeyType Key;
	ValueType Value;

	TPair() : Key(), Value() {}

	template <typename KeyArgType, typename ValueArgType>
	TPair(KeyArgType&& InKey, ValueArgType&& InValue)
		: Key(std::forward<KeyArgType>(InKey))
		, Value(std::forward<ValueArgType>(InValue))
	{
	}

	bool operator==(const TPair& Other) const { return Key == Other.Key && Value == Other.Value; }
};
