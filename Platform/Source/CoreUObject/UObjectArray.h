#pragma once

#include "UObject/Object.h"
#include <unordered_map>
#include <vector>

// Every live object, by index and by (outer, name). Private to the object system.
class FUObjectArray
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
	};

	void Add(UObject* Object, FName Name, UObject* Outer, int32 Alignment);
	void Remove(UObject* Object);
	UObject* FindFast(FName Name, const UObject* Outer) const;
	int32 Num() const { return static_cast<int32>(Entries.size()); }
	const FEntry& At(int32 Index) const { return Entries[static_cast<size_t>(Index)]; }
	// The object in the slot if it still holds the one that had this serial number.
	UObject* FindBySerial(int32 Index, int32 SerialNumber) const;
	// A fresh number for generated object names of one class under one outer.
	int32 NextNameNumber(const UObject* Outer, FName ClassName);

private:
	struct FKey
	{
		const UObject* Outer;
		// The name's entry and number: objects that differ only by number share an entry.
		uint64 Name;
		bool operator==(const FKey& Other) const { return Outer == Other.Outer && Name == Other.Name; }
	};
	struct FKeyHash
	{
		size_t operator()(const FKey& Key) const
		{
			return std::hash<const void*>()(Key.Outer) ^ (static_cast<size_t>(Key.Name) * 0x9E3779B97F4A7C15ull);
		}
	};

	static uint64 NameKey(FName Name)
	{
		return (static_cast<uint64>(static_cast<uint32>(Name.GetComparisonIndex())) << 32) | static_cast<uint32>(Name.GetNumber());
	}

	std::vector<FEntry> Entries;
	int32 LastSerialNumber = 0;
	std::unordered_map<FKey, UObject*, FKeyHash> ByName;
	std::unordered_map<FKey, int32, FKeyHash> NameNumbers;
};

// Sets the identity of objects that the object system makes without a constructor call of its own
// (the type objects and packages, which exist before any class can construct objects).
class FIntrinsicObjects
{
public:
	static void Register(UObject* Object, UClass* Class, FName Name, UObject* Outer, EObjectFlags Flags);
	static void SetClass(UObject* Object, UClass* Class) { Object->ClassPrivate = Class; }
	static void SetIndex(UObject* Object, uint32 Index) { Object->InternalIndex = Index; }
	static void AssignMissingPackageClasses(UClass* PackageClass);
};
