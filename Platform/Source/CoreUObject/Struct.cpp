/*
 * Keeps a struct's reflected properties and walks them along the chain of supers to find,
 * initialize or destroy values. OwnProperties lists the properties of this level, OwnedProperties
 * those it must also delete. The list of properties that can hold object references is built on
 * first request, over the whole chain, and then cached until a property is added to this struct.
 */
#include "UObject/Struct.h"
#include "UObject/UnrealType.h"

UStruct::UStruct() = default;

UStruct::~UStruct()
{
	// Properties from AddSharedProperty are not in this list, so deleting them is left to their
	// owner.
	for (FProperty* Property : OwnedProperties)
	{
		delete Property;
	}
}

bool UStruct::IsChildOf(const UStruct* SomeBase) const
{
	for (const UStruct* Struct = this; Struct; Struct = Struct->GetSuperStruct())
	{
		if (Struct == SomeBase)
		{
			return true;
		}
	}
	return false;
}

void UStruct::AddOwnProperty(FProperty* Property)
{
	Property->SetOwnerStruct(this);
	OwnProperties.Add(Property);
	OwnedProperties.Add(Property);
	bReferencePropertiesBuilt = false;
}

void UStruct::AddSharedProperty(FProperty* Property)
{
	OwnProperties.Add(Property);
	bReferencePropertiesBuilt = false;
}

namespace
{
	bool CanHoldReferences(const FProperty* Property)
	{
		if (CastField<FObjectPropertyBase>(Property))
		{
			return true;
		}
		if (const FArrayProperty* Array = CastField<FArrayProperty>(Property))
		{
			return CanHoldReferences(Array->Inner);
		}
		if (const FStructProperty* Struct = CastField<FStructProperty>(Property))
		{
			// Asks the nested struct for its own list, so a struct without any reference inside,
			// at whatever depth, is left out.
			return Struct->Struct && !Struct->Struct->GetReferenceProperties().IsEmpty();
		}
		return false;
	}
}

const TArray<FProperty*>& UStruct::GetReferenceProperties() const
{
	if (!bReferencePropertiesBuilt)
	{
		ReferenceProperties.Reset();
		for (const UStruct* Struct = this; Struct; Struct = Struct->GetSuperStruct())
		{
			for (FProperty* Property : Struct->GetOwnProperties())
			{
				if (CanHoldReferences(Property))
				{
					ReferenceProperties.Add(Property);
				}
			}
		}
		bReferencePropertiesBuilt = true;
	}
	return ReferenceProperties;
}

FProperty* UStruct::FindPropertyByName(FName InName) const
{
	// Starts at this struct, so a property here hides one of the same name in a super.
	for (const UStruct* Struct = this; Struct; Struct = Struct->GetSuperStruct())
	{
		for (FProperty* Property : Struct->OwnProperties)
		{
			if (Property->GetFName() == InName)
			{
				return Property;
			}
		}
	}
	return nullptr;
}

void UStruct::InitializeStruct(void* Dest) const
{
	for (const UStruct* Struct = this; Struct; Struct = Struct->GetSuperStruct())
	{
		// Super properties use the same Dest: their offsets count from the start of the whole
		// object.
		for (FProperty* Property : Struct->OwnProperties)
		{
			Property->InitializeValue(Property->ContainerPtrToValuePtr(Dest));
		}
	}
}

void UStruct::DestroyStruct(void* Dest) const
{
	for (const UStruct* Struct = this; Struct; Struct = Struct->GetSuperStruct())
	{
		for (FProperty* Property : Struct->OwnProperties)
		{
			Property->DestroyValue(Property->ContainerPtrToValuePtr(Dest));
		}
	}
}
