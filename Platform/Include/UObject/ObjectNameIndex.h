#pragma once

#include "CoreTypes.h"
#include <vector>

class UObject;

/**
 * The object system's (outer, name) -> object lookup: open addressing with linear probing, so a lookup
 * reads one or two cache lines, and backward-shift removal, so a table that objects keep entering and
 * leaving holds no tombstones and stays as large as the most objects alive at once need.
 */
class FObjectNameIndex
{
public:
	UObject* Find(const UObject* Outer, uint64 Name) const;
	// Inserts, or points an existing key at the new object.
	void Set(const UObject* Outer, uint64 Name, UObject* Object);
	// Removes the key only while it still names Object (a later object of the same name may own it).
	void Remove(const UObject* Outer, uint64 Name, const UObject* Object);

private:
	struct FSlot
	{
		const UObject* Outer = nullptr;
		uint64 Name = 0;
		// Null for an empty slot.
		UObject* Object = nullptr;
	};

	static uint64 Hash(const UObject* Outer, uint64 Name);
	size_t IdealSlot(const UObject* Outer, uint64 Name) const { return static_cast<size_t>(Hash(Outer, Name)) & Mask(); }
	size_t Mask() const { return Slots.size() - 1; }
	// The slot holding the key, or the empty slot where it would go.
	size_t Probe(const UObject* Outer, uint64 Name) const;
	void Grow();

	std::vector<FSlot> Slots;
	size_t Count = 0;
};
