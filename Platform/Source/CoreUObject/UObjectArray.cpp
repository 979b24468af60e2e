/*
 * Keeps the table of live objects: a slot per object, a lookup by outer and name, and a list of
 * inners for each outer. Add and Remove update all three together, and freed slots are reused.
 * Type objects and packages enter through FIntrinsicObjects::Register, which sets their identity
 * fields itself.
 */
#include "UObjectArray.h"
#include "UObject/Package.h"

FUObjectArray& FUObjectArray::Get()
{
	// Never destroyed: objects live until they are collected, and the process may end with some alive.
	static FUObjectArray* const Instance = new FUObjectArray();
	return *Instance;
}

int32 FUObjectArray::NextSerialNumber()
{
	// Wraps past zero, which no object has; a weak pointer would need the same slot 2^32 holders later to be fooled.
	if (++LastSerialNumber > static_cast<uint32>(INT32_MAX))
	{
		LastSerialNumber = 1;
	}
	return static_cast<int32>(LastSerialNumber);
}

int32 FUObjectArray::Add(UObject* Object, FName Name, UObject* Outer, int32 Alignment, bool bConstructed)
{
	int32 Index = Num();
	if (!FreeSlots.empty())
	{
		Index = FreeSlots.back();
		FreeSlots.pop_back();
	}
	else
	{
		Entries.emplace_back();
	}
	// Without bConstructed the object itself is not written to; its index has to be set before
	// Remove, which finds the slot through GetUniqueID.
	if (bConstructed)
	{
		FIntrinsicObjects::SetIndex(Object, static_cast<uint32>(Index));
	}
	FEntry& Entry = Entries[static_cast<size_t>(Index)];
	Entry = FEntry{Object, Alignment, NextSerialNumber(), INDEX_NONE};
	ByName.Set(Outer, NameKey(Name), Object);
	if (Outer)
	{
		std::vector<UObject*>& Inners = ByOuter[Outer].Inners;
		Entry.PositionInOuter = static_cast<int32>(Inners.size());
		Inners.push_back(Object);
	}
	return Index;
}

void FUObjectArray::Remove(UObject* Object)
{
	const uint32 Index = Object->GetUniqueID();
	check(Index < Entries.size() && Entries[Index].Object == Object);
	FEntry& Entry = Entries[Index];

	ByName.Remove(Object->GetOuter(), NameKey(Object->GetFName()), Object);

	auto OuterRecord = Entry.PositionInOuter != INDEX_NONE ? ByOuter.find(Object->GetOuter()) : ByOuter.end();
	if (OuterRecord != ByOuter.end())
	{
		std::vector<UObject*>& Siblings = OuterRecord->second.Inners;
		// Filling the gap with the last sibling avoids shifting the rest: removing A from A, B, C
		// moves C to position 0, updates C's entry and leaves C, B. The order of inners is
		// therefore not kept.
		UObject* Last = Siblings.back();
		Siblings[static_cast<size_t>(Entry.PositionInOuter)] = Last;
		Entries[Last->GetUniqueID()].PositionInOuter = Entry.PositionInOuter;
		Siblings.pop_back();
		// A record with name numbers stays even without inners, or numbering under this outer
		// would start again at 0.
		if (Siblings.empty() && OuterRecord->second.NameNumbers.empty())
		{
			ByOuter.erase(OuterRecord);
		}
	}

	// Its own inners go first when collected; any left (objects made with new) are no longer listed anywhere.
	if (auto OwnRecord = ByOuter.find(Object); OwnRecord != ByOuter.end())
	{
		for (UObject* Inner : OwnRecord->second.Inners)
		{
			// Makes a later Remove of this inner skip the outer lookup, as the record is erased
			// below.
			Entries[Inner->GetUniqueID()].PositionInOuter = INDEX_NONE;
		}
		ByOuter.erase(OwnRecord);
	}

	Entry = FEntry{};
	FreeSlots.push_back(static_cast<int32>(Index));
}

UObject* FUObjectArray::FindFast(FName Name, const UObject* Outer) const
{
	return ByName.Find(Outer, NameKey(Name));
}

int32 FUObjectArray::NextNameNumber(const UObject* Outer, FName ClassName)
{
	return ByOuter[Outer].NameNumbers[ClassName.GetComparisonIndex()]++;
}

const std::vector<UObject*>& FUObjectArray::GetInners(const UObject* Outer) const
{
	static const std::vector<UObject*> None;
	auto It = Outer ? ByOuter.find(Outer) : ByOuter.end();
	// The reference points into the table, so adding or removing an object under Outer changes the
	// list the caller holds.
	return It == ByOuter.end() ? None : It->second.Inners;
}

void FIntrinsicObjects::Register(UObject* Object, UClass* Class, FName Name, UObject* Outer, EObjectFlags Flags)
{
	Object->ClassPrivate = Class;
	Object->NamePrivate = Name;
	Object->OuterPrivate = Outer;
	Object->ObjectFlags = Flags;
	FUObjectArray::Get().Add(Object, Name, Outer, 0);
}

void FIntrinsicObjects::AssignMissingPackageClasses(UClass* PackageClass)
{
	FUObjectArray& Objects = FUObjectArray::Get();
	for (int32 Index = 0; Index < Objects.Num(); ++Index)
	{
		UObject* Object = Objects.At(Index).Object;
		// Packages registered before their class existed have no class to ask, so the C++ type
		// identifies them; freed slots have a null Object.
		if (Object && !Object->GetClass() && dynamic_cast<UPackage*>(Object))
		{
			Object->ClassPrivate = PackageClass;
		}
	}
}
