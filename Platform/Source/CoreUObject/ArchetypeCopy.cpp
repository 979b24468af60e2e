#include "ArchetypeCopy.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"
#include "UObjectArray.h"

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
			if (!Source->GetClass()->IsChildOf(Property->GetOwnerStruct()))
			{
				continue;
			}
			Property->CopyCompleteValue_InContainer(Dest, Source);
			if (FObjectProperty* ObjectProperty = CastField<FObjectProperty>(Property))
			{
				if (!CastField<FClassProperty>(Property))
				{
					void* Value = Property->ContainerPtrToValuePtr(Dest);
					ObjectProperty->SetObjectPropertyValue(
						Value, MapToInstance(ObjectProperty->GetObjectPropertyValue(Value), Object, Archetype));
				}
			}
		}
	}
}

void CopyPropertiesFromArchetype(UObject* Object, UObject* Archetype)
{
	CopyValues(Object, Archetype, Object, Archetype);
	FUObjectArray& Objects = FUObjectArray::Get();
	for (int32 Index = 0; Index < Objects.Num(); ++Index)
	{
		UObject* Sub = Objects.At(Index).Object;
		if (Sub && Sub != Archetype && Sub->IsInOuter(Archetype) && Sub->HasAnyFlags(RF_DefaultSubObject))
		{
			if (UObject* Mine = MapToInstance(Sub, Object, Archetype); Mine && Mine->GetClass() == Sub->GetClass())
			{
				CopyValues(Mine, Sub, Object, Archetype);
			}
		}
	}
}
