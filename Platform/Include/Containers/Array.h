/*
 * Wraps std::vector in an array indexed with int32, where a failed search gives INDEX_NONE.
 * Storage owns the elements, and GetData presents them as T, the view that indexing, iteration,
 * searching and sorting share. The searches by value and by predicate all come down to
 * IndexOfByPredicate, so they are linear and find the first match. Indices passed in are checked
 * before the vector is touched. Growth may reallocate, so pointers and references taken earlier
 * must not be kept across an addition.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"
#include "Templates/UnrealTemplate.h"

namespace UE::Core::Private
{
	/** Storage slot for TArray<bool>, so the array never falls into std::vector<bool> and yields real bool&. */
	struct FArrayBoolSlot
	{
		bool Value;

		// Growing the vector with resize uses this constructor, so new bool elements start out
		// false.
		constexpr FArrayBoolSlot() : Value(false) {}
		// Left implicit so that a plain bool handed to the vector, singly or from an initializer
		// list, converts to a slot.
		constexpr FArrayBoolSlot(bool bInValue) : Value(bInValue) {}
	};
	// GetData reinterprets the slots as bool, so a slot must match a bare bool in size and
	// alignment; otherwise indexing would step to the wrong bytes.
	static_assert(sizeof(FArrayBoolSlot) == sizeof(bool) && alignof(FArrayBoolSlot) == alignof(bool));
	static_assert(std::is_standard_layout_v<FArrayBoolSlot>);

	template <typename T>
	using TArrayStorageElement = std::conditional_t<std::is_same_v<T, bool>, FArrayBoolSlot, T>;

	/** Sorting a TArray of pointers compares the pointees, as the engine's TArray::Sort does. */
	template <typename T, typename PredicateType>
	auto MakeDereferencingPredicate(const PredicateType& Predicate)
	{
		// The returned lambda holds the predicate by reference and must not outlive it; the sorts
		// use it only within their own call. Pointer elements are dereferenced without a test, so
		// an array of pointers must hold no null when it is sorted.
		if constexpr (std::is_pointer_v<T>)
		{
			return [&Predicate](T A, T B) { return Predicate(*A, *B); };
		}
		else
		{
			return [&Predicate](const T& A, const T& B) { return Predicate(A, B); };
		}
	}

	struct FLessPredicate
	{
		template <typename T>
		bool operator()(const T& A, const T& B) const
		{
			return A < B;
		}
	};
}

/** Dynamically sized array of elements, indexed with int32. */
template <typename T>
class TArray
{
	using StorageElementType = UE::Core::Private::TArrayStorageElement<T>;

public:
	using ElementType = T;

	constexpr TArray() = default;
	TArray(const TArray&) = default;
	TArray(TArray&&) noexcept = default;
	TArray& operator=(const TArray&) = default;
	TArray& operator=(TArray&&) noexcept = default;
	~TArray() = default;

	TArray(std::initializer_list<T> InitList) : Storage(InitList.begin(), InitList.end()) {}

	TArray& operator=(std::initializer_list<T> InitList)
	{
		Storage.assign(InitList.begin(), InitList.end());
		return *this;
	}

	int32 Num() const { return static_cast<int32>(Storage.size()); }
	bool IsEmpty() const { return Storage.empty(); }
	bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Num(); }

	// The cast changes the type only for bool, where the vector holds slots; for other element
	// types it is already T.
	T* GetData() { return reinterpret_cast<T*>(Storage.data()); }
	const T* GetData() const { return reinterpret_cast<const T*>(Storage.data()); }

	T& operator[](int32 Index)
	{
		RangeCheck(Index);
		return GetData()[Index];
	}

	const T& operator[](int32 Index) const
	{
		RangeCheck(Index);
		return GetData()[Index];
	}

	int32 Add(const T& Item)
	{
		Storage.push_back(Item);
		return Num() - 1;
	}

	int32 Add(T&& Item)
	{
		Storage.push_back(std::move(Item));
		return Num() - 1;
	}

	template <typename... ArgsType>
	int32 Emplace(ArgsType&&... Args)
	{
		Storage.emplace_back(std::forward<ArgsType>(Args)...);
		return Num() - 1;
	}

	/** Returns the index of the equal element already present, or of the newly added one. */
	int32 AddUnique(const T& Item)
	{
		// The search runs before anything is added, so a duplicate leaves the array as it was.
		const int32 Existing = Find(Item);
		return Existing != INDEX_NONE ? Existing : Add(Item);
	}

	int32 AddUnique(T&& Item)
	{
		// Item is moved from only when it is added; if an equal element exists, the caller's
		// object keeps its value.
		const int32 Existing = Find(Item);
		return Existing != INDEX_NONE ? Existing : Add(std::move(Item));
	}

	/** Appends Count value-initialised elements and returns the index of the first. */
	int32 AddDefaulted(int32 Count = 1)
	{
		checkf(Count >= 0, TEXT("AddDefaulted called with a negative count: %d"), Count);
		// The old size is the index of the first new element: with 3 elements and a Count of 2 it
		// returns 3 and the size becomes 5.
		const int32 FirstIndex = Num();
		Storage.resize(Storage.size() + static_cast<size_t>(Count));
		return FirstIndex;
	}

	void Append(const TArray& Source)
	{
		Storage.insert(Storage.end(), Source.Storage.begin(), Source.Storage.end());
	}

	void Append(TArray&& Source)
	{
		Storage.insert(Storage.end(), std::make_move_iterator(Source.Storage.begin()), std::make_move_iterator(Source.Storage.end()));
		// Moving out the elements leaves their husks in Source, so it is cleared to end up empty.
		Source.Storage.clear();
	}

	int32 Insert(const T& Item, int32 Index)
	{
		// An Index equal to Num() is allowed and appends.
		checkf(Index >= 0 && Index <= Num(), TEXT("Insert index out of bounds: %d into an array of size %d"), Index, Num());
		Storage.insert(Storage.begin() + Index, Item);
		return Index;
	}

	int32 Insert(T&& Item, int32 Index)
	{
		checkf(Index >= 0 && Index <= Num(), TEXT("Insert index out of bounds: %d into an array of size %d"), Index, Num());
		Storage.insert(Storage.begin() + Index, std::move(Item));
		return Index;
	}

	void RemoveAt(int32 Index, int32 Count = 1)
	{
		// The whole range must lie inside the array: from 5 elements, 2 at index 3 may go, but 2
		// at index 4 may not. A Count of 0 removes nothing.
		checkf(Count >= 0 && Index >= 0 && Index + Count <= Num(),
			TEXT("RemoveAt out of bounds: %d elements at %d from an array of size %d"), Count, Index, Num());
		Storage.erase(Storage.begin() + Index, Storage.begin() + Index + Count);
	}

	/** Removes every element equal to Item, keeping the order of the rest; returns how many went. */
	int32 Remove(const T& Item)
	{
		CheckAddress(&Item);
		return RemoveAll([&Item](const T& Element) { return Element == Item; });
	}

	/** Removes the first element equal to Item; returns 1 if one was removed, else 0. */
	int32 RemoveSingle(const T& Item)
	{
		CheckAddress(&Item);
		const int32 Index = Find(Item);
		if (Index == INDEX_NONE)
		{
			return 0;
		}
		RemoveAt(Index);
		return 1;
	}

	template <typename PredicateType>
	int32 RemoveAll(const PredicateType& Predicate)
	{
		// Shifts the kept elements forward in order and returns the end of them. Removing 3 from
		// {3, 5, 3, 7} brings 5 and 7 to the front, and NumRemoved is 4 - 2 = 2.
		T* const NewEnd = std::remove_if(begin(), end(), [&Predicate](const T& Element) { return static_cast<bool>(Predicate(Element)); });
		const int32 NumRemoved = static_cast<int32>(end() - NewEnd);
		// The split point is a T pointer, not an iterator of Storage, so the leftover tail is
		// erased by its count from the end.
		Storage.erase(Storage.end() - NumRemoved, Storage.end());
		return NumRemoved;
	}

	bool Contains(const T& Item) const { return Find(Item) != INDEX_NONE; }

	template <typename PredicateType>
	bool ContainsByPredicate(const PredicateType& Predicate) const
	{
		return IndexOfByPredicate(Predicate) != INDEX_NONE;
	}

	int32 Find(const T& Item) const { return IndexOfByKey(Item); }

	bool Find(const T& Item, int32& Index) const
	{
		// Index is written even when nothing is found, and is then INDEX_NONE.
		Index = Find(Item);
		return Index != INDEX_NONE;
	}

	template <typename PredicateType>
	T* FindByPredicate(const PredicateType& Predicate)
	{
		const int32 Index = IndexOfByPredicate(Predicate);
		return Index != INDEX_NONE ? GetData() + Index : nullptr;
	}

	template <typename PredicateType>
	const T* FindByPredicate(const PredicateType& Predicate) const
	{
		const int32 Index = IndexOfByPredicate(Predicate);
		return Index != INDEX_NONE ? GetData() + Index : nullptr;
	}

	template <typename KeyType>
	int32 IndexOfByKey(const KeyType& Key) const
	{
		return IndexOfByPredicate([&Key](const T& Element) { return Element == Key; });
	}

	template <typename PredicateType>
	int32 IndexOfByPredicate(const PredicateType& Predicate) const
	{
		// The pointer and count are read once, so the predicate must not add to or remove from
		// this array.
		const T* const Data = GetData();
		const int32 Count = Num();
		for (int32 Index = 0; Index < Count; ++Index)
		{
			if (Predicate(Data[Index]))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	template <typename PredicateType>
	TArray FilterByPredicate(const PredicateType& Predicate) const
	{
		TArray Result;
		for (const T& Element : *this)
		{
			if (Predicate(Element))
			{
				Result.Add(Element);
			}
		}
		return Result;
	}

	/** Removes every element and leaves room for Slack of them. */
	void Empty(int32 Slack = 0)
	{
		Storage.clear();
		// Without slack the allocation is given up. With slack, reserve only ever grows it, so a
		// larger allocation than asked for stays.
		if (Slack <= 0)
		{
			Storage.shrink_to_fit();
		}
		else
		{
			Storage.reserve(static_cast<size_t>(Slack));
		}
	}

	/** Removes every element and keeps the allocation. */
	void Reset() { Storage.clear(); }

	void SetNum(int32 NewNum)
	{
		checkf(NewNum >= 0, TEXT("SetNum called with a negative size: %d"), NewNum);
		// Growing value-initialises the new elements, so numbers become 0 and pointers null;
		// shrinking destroys those at the end.
		Storage.resize(static_cast<size_t>(NewNum));
	}

	void SetNumZeroed(int32 NewNum)
	{
		checkf(NewNum >= 0, TEXT("SetNumZeroed called with a negative size: %d"), NewNum);
		Storage.resize(static_cast<size_t>(NewNum));
	}

	void Reserve(int32 Number)
	{
		// A negative number cast to size_t would become an enormous request, so only positive ones
		// reach the vector.
		if (Number > 0)
		{
			Storage.reserve(static_cast<size_t>(Number));
		}
	}

	// Counts back from the end: in an array of 4, Last(1) is index 2. On an empty array the index
	// is -1, which the range check rejects.
	T& Last(int32 IndexFromTheEnd = 0) { return (*this)[Num() - 1 - IndexFromTheEnd]; }
	const T& Last(int32 IndexFromTheEnd = 0) const { return (*this)[Num() - 1 - IndexFromTheEnd]; }

	T& Top() { return Last(); }
	const T& Top() const { return Last(); }

	T Pop()
	{
		RangeCheck(Num() - 1);
		// The value is moved out first, since pop_back destroys the element.
		T Result = std::move(GetData()[Num() - 1]);
		Storage.pop_back();
		return Result;
	}

	void Swap(int32 FirstIndexToSwap, int32 SecondIndexToSwap)
	{
		RangeCheck(FirstIndexToSwap);
		RangeCheck(SecondIndexToSwap);
		std::swap(GetData()[FirstIndexToSwap], GetData()[SecondIndexToSwap]);
	}

	void Sort() { Sort(UE::Core::Private::FLessPredicate()); }

	template <typename PredicateType>
	void Sort(const PredicateType& Predicate)
	{
		// Equal elements may change their relative order here; StableSort keeps it. The predicate
		// must be a strict ordering, false for two equal elements, as std::sort requires.
		std::sort(begin(), end(), UE::Core::Private::MakeDereferencingPredicate<T>(Predicate));
	}

	void StableSort() { StableSort(UE::Core::Private::FLessPredicate()); }

	template <typename PredicateType>
	void StableSort(const PredicateType& Predicate)
	{
		std::stable_sort(begin(), end(), UE::Core::Private::MakeDereferencingPredicate<T>(Predicate));
	}

	// The lower-case names are what range-based for loops look for.
	T* begin() { return GetData(); }
	T* end() { return GetData() + Num(); }
	const T* begin() const { return GetData(); }
	const T* end() const { return GetData() + Num(); }

	// Only for elements that compare, so that whether an array compares can be asked of its type.
	bool operator==(const TArray& Other) const
		requires requires(const T& A, const T& B) { A == B; }
	{
		// The sizes are compared first because std::equal reads as many elements from Other as
		// this array has, and would run past the end of a shorter one.
		return Num() == Other.Num() && std::equal(begin(), end(), Other.begin());
	}

private:
	void RangeCheck(int32 Index) const
	{
		checkf(IsValidIndex(Index), TEXT("Array index out of bounds: %d from an array of size %d"), Index, Num());
	}

	/** Removing by a reference into this very array would read the item while it is being shifted. */
	void CheckAddress(const T* Address) const
	{
		// Tested against the capacity rather than the size, so an address in the reserved but
		// unused room is rejected too.
		checkf(Address < GetData() || Address >= GetData() + Storage.capacity(),
			TEXT("Attempting to use a container element (%p) which already comes from the container being modified"),
			static_cast<const void*>(Address));
	}

	std::vector<StorageElementType> Storage;
};
