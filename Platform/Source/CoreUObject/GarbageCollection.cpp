#include "UObject/UObjectGlobals.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include "UObjectArray.h"
#include <unordered_set>

namespace
{
	using FDoomedSet = std::unordered_set<const UObject*>;

	bool IsDoomed(const UObject* Object, EObjectFlags KeepFlags)
	{
		for (const UObject* Step = Object; Step; Step = Step->GetOuter())
		{
			if (Step->HasAnyFlags(RF_MirroredGarbage) && !Step->HasAnyFlags(KeepFlags))
			{
				return true;
			}
		}
		return false;
	}

	bool IsDiscardedPackage(const UObject* Object)
	{
		const UPackage* Package = dynamic_cast<const UPackage*>(Object);
		return Package && !Package->HasAnyPackageFlags(PKG_CompiledIn) && Package->HasAnyFlags(RF_MirroredGarbage);
	}

	void ClearReferences(const FProperty* Property, void* Value, const FDoomedSet& Doomed);

	void ClearReferencesInStruct(const UStruct* Struct, void* Container, const FDoomedSet& Doomed)
	{
		for (TFieldIterator<FProperty> It(Struct); It; ++It)
		{
			ClearReferences(*It, It->ContainerPtrToValuePtr(Container), Doomed);
		}
	}

	void ClearReferences(const FProperty* Property, void* Value, const FDoomedSet& Doomed)
	{
		if (const FObjectProperty* ObjectProperty = CastField<FObjectProperty>(Property))
		{
			if (Doomed.count(ObjectProperty->GetObjectPropertyValue(Value)))
			{
				*static_cast<UObject**>(Value) = nullptr;
			}
		}
		else if (const FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Property))
		{
			FScriptArrayHelper Helper(ArrayProperty, Value);
			for (int32 Index = 0; Index < Helper.Num(); ++Index)
			{
				ClearReferences(ArrayProperty->Inner, Helper.GetRawPtr(Index), Doomed);
			}
		}
		else if (const FStructProperty* StructProperty = CastField<FStructProperty>(Property))
		{
			ClearReferencesInStruct(StructProperty->Struct, Value, Doomed);
		}
	}
}

void CollectGarbage(EObjectFlags KeepFlags)
{
	FUObjectArray& Objects = FUObjectArray::Get();
	std::vector<FUObjectArray::FEntry> Doomed;
	FDoomedSet DoomedSet;
	for (int32 Index = 0; Index < Objects.Num(); ++Index)
	{
		const FUObjectArray::FEntry& Entry = Objects.At(Index);
		// Objects made with new (types, packages) are never collected, but for a content package given up.
		if (Entry.Object && (Entry.Alignment > 0 || IsDiscardedPackage(Entry.Object)) && IsDoomed(Entry.Object, KeepFlags))
		{
			Doomed.push_back(Entry);
			DoomedSet.insert(Entry.Object);
		}
	}
	if (Doomed.empty())
	{
		return;
	}
	// Reflected references to what goes are cleared, as the engine's collector does.
	for (int32 Index = 0; Index < Objects.Num(); ++Index)
	{
		UObject* Object = Objects.At(Index).Object;
		if (Object && !DoomedSet.count(Object) && Object->GetClass())
		{
			ClearReferencesInStruct(Object->GetClass(), Object, DoomedSet);
		}
	}
	for (const FUObjectArray::FEntry& Entry : Doomed)
	{
		Entry.Object->BeginDestroy();
	}
	for (const FUObjectArray::FEntry& Entry : Doomed)
	{
		if (Entry.Alignment > 0)
		{
			Objects.Remove(Entry.Object);
			Entry.Object->~UObject();
			::operator delete(static_cast<void*>(Entry.Object), std::align_val_t(static_cast<size_t>(Entry.Alignment)));
		}
	}
	// Packages last: what they held is gone by now.
	for (const FUObjectArray::FEntry& Entry : Doomed)
	{
		if (Entry.Alignment == 0)
		{
			Objects.Remove(Entry.Object);
			delete Entry.Object;
		}
	}
}
