/*
 * Copies property values from an archetype to an object, then does the same for each default
 * subobject that has a counterpart of the same class. After each copy the references in the
 * destination are visited, because the copied values may still point into the archetype.
 * MapToInstance turns such a pointer into the matching object by name path.
 */
#include "ArchetypeCopy.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"
#include "UObject/ReferenceVisitor.h"
#include "UObject/UObjectHash.h"

namespace
{
	UObject* MapToInstance(UObject* Value, UObject* Object, UObject* Archetype)
	{
		if (Value == Archetype)
		{
			return Object;
		}
		if (!Value || !Value->IsInOuter(Archetype))
		{
			return Value;
		}
		// Rebuild the subobject path below the archetype and find the same path below the object.
		TArray<FName> Path;
		// Walking outward meets the innermost name first, so each name goes in at the front: for B
		// inside A inside the archetype, Path ends as A, B.
		for (UObject* Step = Value; Step != Archetype; Step = Step->GetOuter())
		{
			Path.Insert(Step->GetFName(), 0);
		}
		UObject* Mapped = Object;
		for (const FName& Step : Path)
		{
			Mapped = Mapped ? StaticFindObjectFast(nullptr, Mapped, Step) : nullptr;
		}
		return Mapped;
	}

	void CopyValues(UObject* Dest, UObject* Source, UObject* Object, UObject* Archetype)
	{
		for (TFieldIterator<FProperty> It(Dest->GetClass()); It; ++It)
		{
			FProperty* Property = *It;
			if (Source->GetClass()->IsChildOf(Property->GetOwnerStruct()))
			{
				Property->CopyCompleteValue_InContainer(Dest, Source);
			}
		}
		ForEachReference(Dest, [Object, Archetype](const FObjectReference& Reference) {
			UObject* Value = Reference.Get();
			// A subobject the object lacks maps to null, so the reference is cleared rather than
			// left pointing into the archetype.
			if (UObject* Mapped = MapToInstance(Value, Object, Archetype); Mapped != Value)
			{
				Reference.Set(Mapped);
			}
		});
	}
}

void CopyPropertiesFromArchetype(UObject* Object, UObject* Archetype)
{
	CopyValues(Object, Archetype, Object, Archetype);
	TArray<UObject*> Subobjects;
	GetObjectsWithOuter(Archetype, Subobjects, true);
	for (UObject* Sub : Subobjects)
	{
		if (Sub->HasAnyFlags(RF_DefaultSubObject))
		{
			if (UObject* Mine = MapToInstance(Sub, Object, Archetype); Mine && Mine->GetClass() == Sub->GetClass())
			{
				CopyValues(Mine, Sub, Object, Archetype);
			}
		}
	}
}
