#include "UObject/Struct.h"
#include "UObject/Property.h"

UStruct::UStruct() = default;

UStruct::~UStruct()
{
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
}

void UStruct::AddSharedProperty(FProperty* Property)
{
	OwnProperties.Add(Property);
}

FProperty* UStruct::FindPropertyByName(FName InName) const
{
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
