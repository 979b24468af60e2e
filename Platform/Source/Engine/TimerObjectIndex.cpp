#include "TimerObjectIndex.h"

int32 FTimerObjectIndex::HomeOf(const void* Object) const
{
	uint64 Key = reinterpret_cast<uintptr_t>(Object);
	Key ^= Key >> 33;
	Key *= 0xFF51AFD7ED558CCDull;
	Key ^= Key >> 33;
	return static_cast<int32>(Key & static_cast<uint64>(Entries.Num() - 1));
}

int32 FTimerObjectIndex::FindEntry(const void* Object) const
{
	if (Count == 0)
	{
		return INDEX_NONE;
	}
	const int32 Mask = Entries.Num() - 1;
	for (int32 Index = HomeOf(Object);; Index = (Index + 1) & Mask)
	{
		if (Entries[Index].Object == Object)
		{
			return Index;
		}
		if (!Entries[Index].Object)
		{
			return INDEX_NONE;
		}
	}
}

int32 FTimerObjectIndex::FindHead(const void* Object) const
{
	const int32 Index = FindEntry(Object);
	return Index == INDEX_NONE ? INDEX_NONE : Entries[Index].Head;
}

void FTimerObjectIndex::SetHead(const void* Object, int32 Head)
{
	check(Object);
	// At most half full, so that probes stay short.
	if ((Count + 1) * 2 > Entries.Num())
	{
		Grow();
	}
	const int32 Mask = Entries.Num() - 1;
	int32 Index = HomeOf(Object);
	while (Entries[Index].Object && Entries[Index].Object != Object)
	{
		Index = (Index + 1) & Mask;
	}
	if (!Entries[Index].Object)
	{
		Entries[Index].Object = Object;
		++Count;
	}
	Entries[Index].Head = Head;
}

void FTimerObjectIndex::Remove(const void* Object)
{
	int32 Hole = FindEntry(Object);
	if (Hole == INDEX_NONE)
	{
		return;
	}
	// Backward-shift deletion: later entries of the probe run move into the hole, so no tombstones pile up.
	const int32 Mask = Entries.Num() - 1;
	Entries[Hole] = FEntry();
	--Count;
	for (int32 Index = (Hole + 1) & Mask; Entries[Index].Object; Index = (Index + 1) & Mask)
	{
		const int32 Home = HomeOf(Entries[Index].Object);
		// The entry may move into the hole only if the hole lies on its probe path, from its home to it.
		if (((Index - Home) & Mask) >= ((Index - Hole) & Mask))
		{
			Entries[Hole] = Entries[Index];
			Entries[Index] = FEntry();
			Hole = Index;
		}
	}
}

void FTimerObjectIndex::Grow()
{
	TArray<FEntry> Old = MoveTemp(Entries);
	Entries.Reset();
	Entries.SetNum(Old.Num() == 0 ? 64 : Old.Num() * 2);
	Count = 0;
	for (const FEntry& Entry : Old)
	{
		if (Entry.Object)
		{
			SetHead(Entry.Object, Entry.Head);
		}
	}
}
