/*
 * Keeps unique elements in a dense array and finds them by key through chained hash buckets.
 * Elements, Hashes and NextInBucket are parallel arrays sharing one index, while Buckets holds the
 * index that heads each chain. Key lookups go through FindIndex; Emplace uses it to choose between
 * overwriting a match and appending. KeyFuncs decides which part of an element is its key, and
 * keys that match must also hash alike.
 */
#pragma once

#include <initializer_list>
#include <utility>

#include "Containers/Array.h"
#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"
#include "Templates/TypeHash.h"

/** Identifies an element of a TSet; stays valid until the set is modified. */
class FSetElementId
{
public:
	FSetElementId() = default;

	bool IsValidId() const { return Index != INDEX_NONE; }
	int32 AsInteger() const { return Index; }
	static FSetElementId FromInteger(int32 Integer) { return FSetElementId(Integer); }

	bool operator==(const FSetElementId& Other) const = default;

private:
	explicit FSetElementId(int32 InIndex) : Index(InIndex) {}

	int32 Index = INDEX_NONE;
};

/** How a TSet finds the key of an element, hashes it and compares keys. */
template <typename ElementType>
struct DefaultKeyFuncs
{
	using KeyType = ElementType;

	static const KeyType& GetSetKey(const ElementType& Element) { return Element; }
	static bool Matches(const KeyType& A, const KeyType& B) { return A == B; }
	static uint32 GetKeyHash(const KeyType& Key) { return GetTypeHash(Key); }
};

/**
 * Hashed set of unique elements. Iteration follows insertion order; removal keeps the order of the
 * remaining elements (the sets here are small, so removal rebuilds the hash in linear time).
 */
template <typename InElementType, typename KeyFuncs = DefaultKeyFuncs<InElementType>>
class TSet
{
public:
	using ElementType = InElementType;
	using KeyType = typename KeyFuncs::KeyType;

	TSet() = default;

	TSet(std::initializer_list<ElementType> InitList)
	{
		for (const ElementType& Element : InitList)
		{
			Add(Element);
		}
	}

	FSetElementId Add(const ElementType& Element, bool* bIsAlreadyInSetPtr = nullptr)
	{
		return Emplace(Element, bIsAlreadyInSetPtr);
	}

	FSetElementId Add(ElementType&& Element, bool* bIsAlreadyInSetPtr = nullptr)
	{
		return Emplace(std::move(Element), bIsAlreadyInSetPtr);
	}

	/** Adds the element built from Arg; an element with an equal key is replaced by it. */
	template <typename ArgType>
	FSetElementId Emplace(ArgType&& Arg, bool* bIsAlreadyInSetPtr = nullptr)
	{
		/* Built before the lookup because the key is read out of the finished element; Arg itself
		   may be of another type. */
		ElementType NewElement(std::forward<ArgType>(Arg));
		const uint32 KeyHash = KeyFuncs::GetKeyHash(KeyFuncs::GetSetKey(NewElement));
		const int32 ExistingIndex = FindIndex(KeyFuncs::GetSetKey(NewElement), KeyHash);
		if (bIsAlreadyInSetPtr)
		{
			*bIsAlreadyInSetPtr = ExistingIndex != INDEX_NONE;
		}
		if (ExistingIndex != INDEX_NONE)
		{
			/* The element keeps its index and so its place in the iteration order. Its stored hash
			   still holds, since matching keys hash alike. */
			Elements[ExistingIndex] = std::move(NewElement);
			return FSetElementId::FromInteger(ExistingIndex);
		}

		const int32 NewIndex = Elements.Emplace(std::move(NewElement));
		Hashes.Add(KeyHash);
		NextInBucket.Add(INDEX_NONE);
		/* Keeps at least one bucket per element: the first element finds 0 buckets and gets 8, the
		   ninth gets 16. Rehash links the new element too, so linking it again here would make its
		   chain point back to itself. */
		if (Elements.Num() > Buckets.Num())
		{
			Rehash();
		}
		else
		{
			LinkIntoBucket(NewIndex);
		}
		return FSetElementId::FromInteger(NewIndex);
	}

	FSetElementId FindId(const KeyType& Key) const
	{
		const int32 Index = FindIndex(Key, KeyFuncs::GetKeyHash(Key));
		return Index != INDEX_NONE ? FSetElementId::FromInteger(Index) : FSetElementId();
	}

	/* The element may be edited in place, but its key must not change, because the stored hash and
	   chain would no longer fit it. */
	ElementType* Find(const KeyType& Key)
	{
		const int32 Index = FindIndex(Key, KeyFuncs::GetKeyHash(Key));
		return Index != INDEX_NONE ? &Elements[Index] : nullptr;
	}

	const ElementType* Find(const KeyType& Key) const
	{
		const int32 Index = FindIndex(Key, KeyFuncs::GetKeyHash(Key));
		return Index != INDEX_NONE ? &Elements[Index] : nullptr;
	}

	bool Contains(const KeyType& Key) const { return FindIndex(Key, KeyFuncs::GetKeyHash(Key)) != INDEX_NONE; }

	/** Removes the element with this key; returns how many were removed (0 or 1). */
	int32 Remove(const KeyType& Key)
	{
		const int32 Index = FindIndex(Key, KeyFuncs::GetKeyHash(Key));
		if (Index == INDEX_NONE)
		{
			return 0;
		}
		Remove(FSetElementId::FromInteger(Index));
		return 1;
	}

	void Remove(FSetElementId Id)
	{
		check(Id.IsValidId() && Id.AsInteger() < Elements.Num());
		/* All three parallel arrays must drop the same index. Later elements then move down by
		   one, which leaves the indices held in the chains stale until Rehash rebuilds them. */
		Elements.RemoveAt(Id.AsInteger());
		Hashes.RemoveAt(Id.AsInteger());
		NextInBucket.RemoveAt(Id.AsInteger());
		Rehash();
	}

	ElementType& operator[](FSetElementId Id) { return Elements[Id.AsInteger()]; }
	const ElementType& operator[](FSetElementId Id) const { return Elements[Id.AsInteger()]; }

	int32 Num() const { return Elements.Num(); }
	bool IsEmpty() const { return Elements.IsEmpty(); }

	void Empty(int32 ExpectedNumElements = 0)
	{
		Elements.Empty(ExpectedNumElements);
		Hashes.Empty(ExpectedNumElements);
		NextInBucket.Empty(ExpectedNumElements);
		/* Having no buckets is a valid state: FindIndex then reports no match, and the next
		   Emplace creates them. */
		Buckets.Empty();
	}

	void Reset()
	{
		Elements.Reset();
		Hashes.Reset();
		NextInBucket.Reset();
		Buckets.Reset();
	}

	ElementType* begin() { return Elements.begin(); }
	ElementType* end() { return Elements.end(); }
	const ElementType* begin() const { return Elements.begin(); }
	const ElementType* end() const { return Elements.end(); }

private:
	int32 FindIndex(const KeyType& Key, uint32 KeyHash) const
	{
		if (Buckets.IsEmpty())
		{
			return INDEX_NONE;
		}
		for (int32 Index = Buckets[BucketOf(KeyHash)]; Index != INDEX_NONE; Index = NextInBucket[Index])
		{
			/* Comparing the stored hashes first avoids running Matches on most keys that merely
			   share the bucket. */
			if (Hashes[Index] == KeyHash && KeyFuncs::Matches(KeyFuncs::GetSetKey(Elements[Index]), Key))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	/* The mask acts as a modulo only because the bucket count is a power of two: with 8 buckets,
	   hash 29 & 7 gives bucket 5. */
	int32 BucketOf(uint32 KeyHash) const { return static_cast<int32>(KeyHash & static_cast<uint32>(Buckets.Num() - 1)); }

	/* Pushes the element onto the front of its chain. Its entries in Hashes and NextInBucket must
	   already exist. */
	void LinkIntoBucket(int32 Index)
	{
		int32& Head = Buckets[BucketOf(Hashes[Index])];
		NextInBucket[Index] = Head;
		Head = Index;
	}

	/** Sizes the bucket array to a power of two no smaller than the element count and relinks everything. */
	void Rehash()
	{
		/* Starts from 8 each time, so the table can also shrink after removals; 9 elements give
		   16. */
		int32 NumBuckets = 8;
		while (NumBuckets < Elements.Num())
		{
			NumBuckets *= 2;
		}
		Buckets.SetNum(NumBuckets);
		for (int32& Head : Buckets)
		{
			/* Old heads must go before relinking, since LinkIntoBucket copies the head into
			   NextInBucket and would carry a stale index into the new chain. */
			Head = INDEX_NONE;
		}
		for (int32 Index = 0; Index < Elements.Num(); ++Index)
		{
			LinkIntoBucket(Index);
		}
	}

	TArray<ElementType> Elements;
	TArray<uint32> Hashes;
	TArray<int32> NextInBucket;
	TArray<int32> Buckets;
};
