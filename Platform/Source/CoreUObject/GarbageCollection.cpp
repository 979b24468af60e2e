#include "UObject/UObjectGlobals.h"
#include "UObject/Package.h"
#include "UObject/ReferenceVisitor.h"
#include "UObject/UObjectHash.h"
#include "UObjectArray.h"
#include <unordered_set>

namespace
{
	// A content package given up (a failed load): made with new like compiled-in packages, but collected.
	bool IsDiscardedPackage(const UObject* Object)
	{
		const UPackage* Package = dynamic_cast<const UPackage*>(Object);
		return Package && !Package->HasAnyPackageFlags(PKG_CompiledIn) && Package->HasAnyFlags(RF_MirroredGarbage);
	}

	bool IsCollectable(const UObject* Object)
	{
		return FUObjectArray::Get().At(static_cast<int32>(Object->GetUniqueID())).Alignment > 0 || IsDiscardedPackage(Object);
	}

	// Objects marked as garbage (not kept by KeepFlags) and everything inside them, inner objects before
	// their outers. Objects made with new (types, packages) are never collected, but for a content package given up.
	TArray<UObject*> FindDoomed(EObjectFlags KeepFlags)
	{
		FUObjectArray& Objects = FUObjectArray::Get();
		TArray<UObject*> Doomed;
		TArray<UObject*> Nested;
		for (int32 Index = 0; Index < Objects.Num(); ++Index)
		{
			UObject* Object = Objects.At(Index).Object;
			if (!Object || !Object->HasAnyFlags(RF_MirroredGarbage) || Object->HasAnyFlags(KeepFlags))
			{
				continue;
			}
			// A doomed outer gathers all its inners: do not gather them twice.
			bool bInsideDoomedOuter = false;
			for (const UObject* Outer = Object->GetOuter(); Outer && !bInsideDoomedOuter; Outer = Outer->GetOuter())
			{
				bInsideDoomedOuter = Outer->HasAnyFlags(RF_MirroredGarbage) && !Outer->HasAnyFlags(KeepFlags);
			}
			if (bInsideDoomedOuter)
			{
				continue;
			}
			Nested.Reset();
			GetObjectsWithOuter(Object, Nested, true);
			// Breadth-first order puts outers before inners: walk it backwards.
			for (int32 Nest = Nested.Num() - 1; Nest >= 0; --Nest)
			{
				if (IsCollectable(Nested[Nest]))
				{
					Doomed.Add(Nested[Nest]);
				}
			}
			if (IsCollectable(Object))
			{
				Doomed.Add(Object);
			}
		}
		return Doomed;
	}
}

void CollectGarbage(EObjectFlags KeepFlags)
{
	const TArray<UObject*> Doomed = FindDoomed(KeepFlags);
	if (Doomed.IsEmpty())
	{
		return;
	}
	std::unordered_set<const UObject*> DoomedSet(Doomed.begin(), Doomed.end());

	// Reflected references to what goes are cleared, as the engine's collector does. Weak references need
	// nothing: they read null once the slot is freed.
	FUObjectArray& Objects = FUObjectArray::Get();
	for (int32 Index = 0; Index < Objects.Num(); ++Index)
	{
		UObject* Object = Objects.At(Index).Object;
		if (Object && Object->GetClass() && !DoomedSet.count(Object))
		{
			ForEachReference(Object, [&DoomedSet](const FObjectReference& Reference) {
				if (!Reference.IsWeak() && DoomedSet.count(Reference.Get()))
				{
					Reference.Set(nullptr);
				}
			});
		}
	}
	for (UObject* Object : Doomed)
	{
		Object->BeginDestroy();
	}
	// Forgotten while all are alive (the indexes read each one's outer and name), then freed, inners first.
	TArray<int32> Alignments;
	for (UObject* Object : Doomed)
	{
		Alignments.Add(Objects.At(static_cast<int32>(Object->GetUniqueID())).Alignment);
		Objects.Remove(Object);
	}
	for (int32 Index = 0; Index < Doomed.Num(); ++Index)
	{
		UObject* Object = Doomed[Index];
		if (Alignments[Index] == 0)
		{
			delete Object;
			continue;
		}
		Object->~UObject();
		::operator delete(static_cast<void*>(Object), std::align_val_t(static_cast<size_t>(Alignments[Index])));
	}
}
