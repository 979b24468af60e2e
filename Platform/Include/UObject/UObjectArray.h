#pragma once

#include "UObject/Object.h"
#include "UObject/ObjectNameIndex.h"
#include <unordered_map>
#include <vector>

/**
 * Every live object: by slot, by (outer, name) and by outer. A collected object's slot is reused under a new
 * serial number, so the slots number the most objects alive at once, and weak pointers to the earlier holder
 * read null.
 */
class COREUOBJECT_API FUObjectArray
{
public:
	static FUObjectArray& Get();

	struct FEntry
	{
		UObject* Object = nullptr;
		// Memory from StaticConstructObject_Internal, freed with this alignment; 0 for objects made with new.
		int32 Alignment = 0;
		// Unique to the object that holds the slot, so weak pointers to an earlier holder read null.
		int32 SerialNumber = 0;
		// Where the object sits in its outer's list of inner objects.
		int32 PositionInOuter = INDEX_NONE;
	};

	// Returns the object's slot. An object not yet constructed (bConstructed false) is not written to: it
	// takes its index from its initializer when its constructor runs.
	int32 Add(UObject* Object, FName Name, UObject* Outer, int32 Alignment, bool bConstructed = true);
	// Forgets the object, which must still be alive: its slot, its name and its own inner objects' list.
	void Remove(UObject* Object);
	UObject* FindFast(FName Name, const UObject* Outer) const;
	int32 Num() const { return static_cast<int32>(Entries.size()); }
	const FEntry& At(int32 Index) const { return Entries[static_cast<size_t>(Index)]; }
	// The object in the slot if it still holds the one that had this serial number. Inline: every weak
	// pointer read comes here.
	UObject* FindBySerial(int32 Index, int32 SerialNumber) const
	{
		if (Index < 0 || static_cast<size_t>(Index) >= Entries.size())
		{
			return nullptr;
		}
		const FEntry& Entry = Entries[static_cast<size_t>(Index)];
		return Entry.SerialNumber == SerialNumber ? Entry.Object : nullptr;
	}
	// A fresh number for generated object names of one class under one outer; forgotten with the outer.
	int32 NextNameNumber(const UObject* Outer, FName ClassName);

	// The objects whose outer is Outer, in no particular order; empty for a null outer. Making or freeing an
	// object under Outer changes the list: copy it (GetObjectsWithOuter) to make objects while walking it.
	const std::vector<UObject*>& GetInners(const UObject* Outer) const;

	// Slots, used or free: the most objects that were alive at once.
	int32 GetObjectArrayNum() const { return Num(); }
	int32 GetObjectArrayNumMinusAvailable() const { return Num() - static_cast<int32>(FreeSlots.size()); }
	// Outers the object system keeps inner lists or name numbers for: never more than the live objects.
	int32 GetNumIndexedOuters() const { return static_cast<int32>(ByOuter.size()); }

private:
	static uint64 NameKey(FName Name)
	{
		return (static_cast<uint64>(static_cast<uint32>(Name.GetComparisonIndex())) << 32) | static_cast<uint32>(Name.GetNumber());
	}
	struct FOuterRecord
	{
		std::vector<UObject*> Inners;
		// By class name comparison index.
		std::unordered_map<int32, int32> NameNumbers;
	};

	int32 NextSerialNumber();

	std::vector<FEntry> Entries;
	std::vector<int32> FreeSlots;
	uint32 LastSerialNumber = 0;
	FObjectNameIndex ByName;
	// Keyed by a live outer only: a record goes with its outer.
	std::unordered_map<const UObject*, FOuterRecord> ByOuter;
};
