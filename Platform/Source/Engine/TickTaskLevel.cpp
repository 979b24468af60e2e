#include "Engine/TickTaskLevel.h"
#include <algorithm>

namespace
{
	template <class EntryType>
	bool TicksBefore(const EntryType& A, const EntryType& B)
	{
		return A.Major != B.Major ? A.Major < B.Major : A.Minor < B.Minor;
	}
}

FTickTaskLevel::~FTickTaskLevel()
{
	for (TArray<FEntry>* List : {&Ticking, &NewlyAdded})
	{
		for (FEntry& Entry : *List)
		{
			if (Entry.Function)
			{
				Entry.Function->TickLevel = nullptr;
				Entry.Function->TickListIndex = INDEX_NONE;
				Entry.Function->bInNewlyAdded = false;
			}
		}
	}
}

void FTickTaskLevel::AddTickFunction(FTickFunction& TickFunction)
{
	if (TickFunction.TickListIndex != INDEX_NONE)
	{
		return;
	}
	FEntry Entry;
	Entry.Function = &TickFunction;
	TickFunction.GetTickOrder(Entry.Major, Entry.Minor);
	TickFunction.TickLevel = this;
	TickFunction.TickListIndex = NewlyAdded.Add(Entry);
	TickFunction.bInNewlyAdded = true;
	++NumNewlyAdded;
}

void FTickTaskLevel::RemoveTickFunction(FTickFunction& TickFunction)
{
	if (TickFunction.TickLevel != this || TickFunction.TickListIndex == INDEX_NONE)
	{
		return;
	}
	if (TickFunction.bInNewlyAdded)
	{
		NewlyAdded[TickFunction.TickListIndex].Function = nullptr;
		--NumNewlyAdded;
	}
	else
	{
		Ticking[TickFunction.TickListIndex].Function = nullptr;
		++NumHoles;
	}
	TickFunction.TickListIndex = INDEX_NONE;
	TickFunction.bInNewlyAdded = false;
	TickFunction.TickLevel = nullptr;
}

void FTickTaskLevel::SettleNewlyAdded()
{
	NewlyAdded.RemoveAll([](const FEntry& Entry) { return Entry.Function == nullptr; });
	std::sort(NewlyAdded.begin(), NewlyAdded.end(), TicksBefore<FEntry>);
	// A function that comes back takes the hole it left; one that comes after everything listed goes on
	// the end. Only the rest needs a pass over the whole list.
	int32 NumUnplaced = 0;
	for (FEntry& Entry : NewlyAdded)
	{
		if (FillHole(Entry))
		{
			continue;
		}
		if (Ticking.IsEmpty() || !TicksBefore(Entry, Ticking.Last()))
		{
			Entry.Function->TickListIndex = Ticking.Add(Entry);
			Entry.Function->bInNewlyAdded = false;
			continue;
		}
		NewlyAdded[NumUnplaced++] = Entry;
	}
	NewlyAdded.SetNum(NumUnplaced);
	NumNewlyAdded = NumUnplaced;
	// Holes are kept for the functions that come back, but never so many that skipping them costs more
	// than running what is listed.
	if (NumUnplaced > 0 || NumHoles > Ticking.Num() / 2)
	{
		MergeNewlyAdded();
	}
}

bool FTickTaskLevel::FillHole(const FEntry& Entry)
{
	if (NumHoles == 0)
	{
		return false;
	}
	FEntry* First = std::lower_bound(Ticking.begin(), Ticking.end(), Entry, TicksBefore<FEntry>);
	for (FEntry* Slot = First; Slot != Ticking.end() && !TicksBefore(Entry, *Slot); ++Slot)
	{
		if (!Slot->Function)
		{
			Slot->Function = Entry.Function;
			Entry.Function->TickListIndex = static_cast<int32>(Slot - Ticking.begin());
			Entry.Function->bInNewlyAdded = false;
			--NumHoles;
			return true;
		}
	}
	return false;
}

void FTickTaskLevel::MergeNewlyAdded()
{
	NewlyAdded.RemoveAll([](const FEntry& Entry) { return Entry.Function == nullptr; });
	std::sort(NewlyAdded.begin(), NewlyAdded.end(), TicksBefore<FEntry>);
	Scratch.Reset();
	Scratch.Reserve(Ticking.Num() - NumHoles + NewlyAdded.Num());
	const FEntry* Old = Ticking.begin();
	const FEntry* New = NewlyAdded.begin();
	while (Old != Ticking.end() || New != NewlyAdded.end())
	{
		if (Old != Ticking.end() && !Old->Function)
		{
			++Old;
			continue;
		}
		const bool bTakeNew = Old == Ticking.end() || (New != NewlyAdded.end() && TicksBefore(*New, *Old));
		const FEntry& Entry = bTakeNew ? *New++ : *Old++;
		Entry.Function->TickListIndex = Scratch.Add(Entry);
		Entry.Function->bInNewlyAdded = false;
	}
	Swap(Ticking, Scratch);
	NewlyAdded.Reset();
	NumHoles = 0;
	NumNewlyAdded = 0;
}

void FTickTaskLevel::RunTickFrame(float DeltaSeconds, ELevelTick TickType)
{
	if (!NewlyAdded.IsEmpty() || NumHoles > Ticking.Num() / 2)
	{
		SettleNewlyAdded();
	}
	// By index: what a tick adds goes to NewlyAdded and what it removes leaves a hole, so the list keeps
	// its length and its places for the whole frame.
	const int32 Count = Ticking.Num();
	// The functions live in their objects, spread through memory: fetch the object around each function
	// (its header before it, its own members after it) a few turns ahead.
	constexpr int32 PrefetchDistance = 8;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		if (Index + PrefetchDistance < Count)
		{
			if (const FTickFunction* Ahead = Ticking[Index + PrefetchDistance].Function)
			{
				const char* Around = reinterpret_cast<const char*>(Ahead);
				__builtin_prefetch(Around - 64);
				__builtin_prefetch(Around);
				__builtin_prefetch(Around + 64);
				__builtin_prefetch(Around + 128);
			}
		}
		FTickFunction* Function = Ticking[Index].Function;
		if (Function && Function->ShouldTick())
		{
			Function->ExecuteTick(DeltaSeconds, TickType);
		}
	}
}
