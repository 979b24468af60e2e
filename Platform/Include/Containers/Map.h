#pragma once

#include <initializer_list>
#include <utility>

#include "Containers/Array.h"
#include "Containers/Set.h"
#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"
#include "Templates/Tuple.h"

/** Key functions that make a TSet of pairs behave as a map keyed on TPair::Key. */
template <typename InKeyType, typename InValueType>
struct TDefaultMapKeyFuncs
{
	using KeyType = InKeyType;
	using ElementType = TPair<InKeyType, InValueType>;

	static const KeyType& GetSetKey(const ElementType& Element) { return Element.Key; }
	static bool Matches(const KeyType& A, const KeyType& B) { return A == B; }
	static uint32 GetKeyHash(const KeyType& Key) { return GetTypeHash(Key); }
};

/**
 * Map from unique keys to values. Keys hash with GetTypeHash and compare with ==. Iteration follows
 * insertion order and yields TPair<KeyType, ValueType>& with members Key and Value.
 */
template <typename InKeyType, typename InValueType>
class TMap
{
public:
	using KeyType = InKeyType;
	using ValueType = InValueType;
	using ElementType = TPair<KeyType, ValueType>;

	TMap() = default;

	TMap(std::initializer_list<ElementType> InitList)
	{
		for (const ElementType& Pair : InitList)
		{
			Add(Pair.Key, Pair.Value);
		}
	}

	/** Sets the value for the key, replacing any existing pair with an equal key. */
	ValueType& Add(const KeyType& InKey, const ValueType& InValue) { return Emplace(InKey, InValue); }
	ValueType& Add(const KeyType& InKey, ValueType&& InValue) { return Emplace(InKey, std::move(InValue)); }
	ValueType& Add(KeyType&& InKey, const ValueType& InValue) { return Emplace(std::move(InKey), InValue); }
	ValueType& Add(KeyType&& InKey, ValueType&& InValue) { return Emplace(std::move(InKey), std::move(InValue)); }
	ValueType& Add(const KeyType& InKey) { return Emplace(InKey); }
	ValueType& Add(KeyType&& InKey) { return Emplace(std::move(InKey)); }

	template <typename KeyArgType, typename ValueArgType>
	ValueType& Emplace(KeyArgType&& InKey, ValueArgType&& InValue)
	{
		// The pair is built before it is stored, so arguments that refer into this map stay valid.
		const FSetElementId Id = Pairs.Emplace(ElementType(std::forward<KeyArgType>(InKey), std::forward<ValueArgType>(InValue)));
		return Pairs[Id].Value;
	}

	template <typename KeyArgType>
	ValueType& Emplace(KeyArgType&& InKey)
	{
		const FSetElementId Id = Pairs.Emplace(ElementType(std::forward<KeyArgType>(InKey), ValueType()));
		return Pairs[Id].Value;
	}

	ValueType* Find(const KeyType& Key)
	{
		ElementType* Pair = Pairs.Find(Key);
		return Pair ? &Pair->Value : nullptr;
	}

	const ValueType* Find(const KeyType& Key) const
	{
		const ElementType* Pair = Pairs.Find(Key);
		return Pair ? &Pair->Value : nullptr;
	}

	/** Returns a copy of the value for the key, or a default-constructed value when absent. */
	ValueType FindRef(const KeyType& Key) const
	{
		const ValueType* Value = Find(Key);
		return Value ? *Value : ValueType();
	}

	ValueType& FindOrAdd(const KeyType& Key)
	{
		if (ValueType* Value = Find(Key))
		{
			return *Value;
		}
		return Emplace(Key);
	}

	ValueType& FindOrAdd(KeyType&& Key)
	{
		if (ValueType* Value = Find(Key))
		{
			return *Value;
		}
		return Emplace(std::move(Key));
	}

	ValueType& FindChecked(const KeyType& Key)
	{
		ValueType* Value = Find(Key);
		check(Value != nullptr);
		return *Value;
	}

	const ValueType& FindChecked(const KeyType& Key) const
	{
		const ValueType* Value = Find(Key);
		check(Value != nullptr);
		return *Value;
	}

	ValueType& operator[](const KeyType& Key) { return FindChecked(Key); }
	const ValueType& operator[](const KeyType& Key) const { return FindChecked(Key); }

	bool Contains(const KeyType& Key) const { return Pairs.Contains(Key); }

	/** Removes the pair with this key; returns how many were removed (0 or 1). */
	int32 Remove(const KeyType& Key) { return Pairs.Remove(Key); }

	int32 Num() const { return Pairs.Num(); }
	bool IsEmpty() const { return Pairs.IsEmpty(); }
	void Empty(int32 ExpectedNumElements = 0) { Pairs.Empty(ExpectedNumElements); }
	void Reset() { Pairs.Reset(); }

	int32 GenerateKeyArray(TArray<KeyType>& OutArray) const
	{
		OutArray.Reset();
		OutArray.Reserve(Num());
		for (const ElementType& Pair : Pairs)
		{
			OutArray.Add(Pair.Key);
		}
		return OutArray.Num();
	}

	int32 GenerateValueArray(TArray<ValueType>& OutArray) const
	{
		OutArray.Reset();
		OutArray.Reserve(Num());
		for (const ElementType& Pair : Pairs)
		{
			OutArray.Add(Pair.Value);
		}
		return OutArray.Num();
	}

	ElementType* begin() { return Pairs.begin(); }
	ElementType* end() { return Pairs.end(); }
	const ElementType* begin() const { return Pairs.begin(); }
	const ElementType* end() const { return Pairs.end(); }

private:
	TSet<ElementType, TDefaultMapKeyFuncs<KeyType, ValueType>> Pairs;
};
