#include "UObjectArray.h"
#include "UObject/Package.h"

FUObjectArray& FUObjectArray::Get()
{
	// Never destroyed: objects live until they are collected, and the process may end with some alive.
	static FUObjectArray* const Instance = new FUObjectArray();
	return *Instance;
}

void FUObjectArray::Add(UObject* Object, FName Name, UObject* Outer, int32 Alignment)
{
	FIntrinsicObjects::SetIndex(Object, static_cast<uint32>(Entries.size()));
	Entries.push_back(FEntry{Object, Alignment, ++LastSerialNumber});
	ByName[FKey{Outer, NameKey(Name)}] = Object;
}

void FUObjectArray::Remove(UObject* Object)
{
	const uint32 Index = Object->GetUniqueID();
	check(Index < Entries.size() && Entries[Index].Object == Object);
	Entries[Index].Object = nullptr;
	const FKey Key{Object->GetOuter(), NameKey(Object->GetFName())};
	auto It = ByName.find(Key);
	if (It != ByName.end() && It->second == Object)
	{
		ByName.erase(It);
	}
}

UObject* FUObjectArray::FindBySerial(int32 Index, int32 SerialNumber) const
{
	if (Index < 0 || static_cast<size_t>(Index) >= Entries.size())
	{
		return nullptr;
	}
	const FEntry& Entry = Entries[static_cast<size_t>(Index)];
	return Entry.SerialNumber == SerialNumber ? Entry.Object : nullptr;
}

UObject* FUObjectArray::FindFast(FName Name, const UObject* Outer) const
{
	auto It = ByName.find(FKey{Outer, NameKey(Name)});
	return It == ByName.end() ? nullptr : It->second;
}

int32 FUObjectArray::NextNameNumber(const UObject* Outer, FName ClassName)
{
	return NameNumbers[FKey{Outer, NameKey(ClassName)}]++;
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
		if (Object && !Object->GetClass() && dynamic_cast<UPackage*>(Object))
		{
			Object->ClassPrivate = PackageClass;
		}
	}
}
