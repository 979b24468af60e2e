/*
 * Hash table from outer and name to object, with linear probing. A slot whose Object is null is
 * empty and ends a search, so Remove must close the gap it makes. Set keeps at least half the
 * slots empty, which also guarantees that Probe's loop ends.
 */
#include "UObject/ObjectNameIndex.h"
#include <cstdint>

uint64 FObjectNameIndex::Hash(const UObject* Outer, uint64 Name)
{
	uint64 Mixed = static_cast<uint64>(reinterpret_cast<std::uintptr_t>(Outer)) * 0x9E3779B97F4A7C15ull ^ Name * 0xC2B2AE3D27D4EB4Full;
	Mixed ^= Mixed >> 29;
	Mixed *= 0xBF58476D1CE4E5B9ull;
	return Mixed ^ (Mixed >> 32);
}

size_t FObjectNameIndex::Probe(const UObject* Outer, uint64 Name) const
{
	size_t Index = IdealSlot(Outer, Name);
	while (Slots[Index].Object && (Slots[Index].Outer != Outer || Slots[Index].Name != Name))
	{
		Index = (Index + 1) & Mask();
	}
	return Index;
}

UObject* FObjectNameIndex::Find(const UObject* Outer, uint64 Name) const
{
	return Slots.empty() ? nullptr : Slots[Probe(Outer, Name)].Object;
}

void FObjectNameIndex::Set(const UObject* Outer, uint64 Name, UObject* Object)
{
	// At most half full, so that probes stay short.
	if ((Count + 1) * 2 > Slots.size())
	{
		Grow();
	}
	FSlot& Slot = Slots[Probe(Outer, Name)];
	if (!Slot.Object)
	{
		++Count;
	}
	// An existing key gets the new object in place of the old one.
	Slot = FSlot{Outer, Name, Object};
}

void FObjectNameIndex::Remove(const UObject* Outer, uint64 Name, const UObject* Object)
{
	if (Slots.empty())
	{
		return;
	}
	size_t Hole = Probe(Outer, Name);
	// The key may have been set to another object since; that entry must stay.
	if (Slots[Hole].Object != Object || !Object)
	{
		return;
	}
	--Count;
	// Pull later members of the probe run back over the hole, so that no lookup stops early.
	for (size_t Next = (Hole + 1) & Mask(); Slots[Next].Object; Next = (Next + 1) & Mask())
	{
		const size_t Ideal = IdealSlot(Slots[Next].Outer, Slots[Next].Name);
		// An entry may not move before its ideal slot. With 8 slots, Hole 6 and Next 1, ideal 7
		// stays put, while ideal 5 moves into the hole.
		const bool bIdealBetweenHoleAndNext = Hole <= Next ? (Hole < Ideal && Ideal <= Next) : (Hole < Ideal || Ideal <= Next);
		if (!bIdealBetweenHoleAndNext)
		{
			Slots[Hole] = Slots[Next];
			Hole = Next;
		}
	}
	Slots[Hole] = FSlot{};
}

void FObjectNameIndex::Grow()
{
	std::vector<FSlot> Old = std::move(Slots);
	Slots.assign(Old.empty() ? 1024 : Old.size() * 2, FSlot{});
	for (const FSlot& Slot : Old)
	{
		if (Slot.Object)
		{
			// Count stays as it is, since entries only move.
			Slots[Probe(Slot.Outer, Slot.Name)] = Slot;
		}
	}
}
