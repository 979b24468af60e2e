/*
 * Follows a path of property names in two ways. FindProperty walks declared classes and needs no
 * object, so a script's test can be checked while its file is read. Passes walks a live object and
 * looks each name up in the actual class of the object it has reached. It then compares the last
 * property as a number or as exported text.
 */
#include "ContentPropertyTest.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

const FProperty* FContentPropertyTest::FindProperty(const UClass* Class, const TArray<FName>& Path, FString* OutReason)
{
	const FProperty* Property = nullptr;
	for (int32 Index = 0; Index < Path.Num(); ++Index)
	{
		if (Index > 0)
		{
			const FObjectPropertyBase* Object = CastField<FObjectPropertyBase>(Property);
			if (!Object)
			{
				if (OutReason)
				{
					*OutReason = FString::Printf(TEXT("'%s' (%s) is not an object property"), *Path[Index - 1].ToString(), Property->GetKindName());
				}
				return nullptr;
			}
			// The next name is looked up in the class the property is declared to hold, so a name
			// that only a subclass has is unknown here.
			Class = Object->PropertyClass;
		}
		Property = Class ? Class->FindPropertyByName(Path[Index]) : nullptr;
		if (!Property)
		{
			if (OutReason)
			{
				*OutReason = FString::Printf(TEXT("unknown name: %s%s has no property '%s'"), Class ? *Class->GetPrefixCPP() : TEXT(""),
					Class ? *Class->GetName() : TEXT("a null object"), *Path[Index].ToString());
			}
			return nullptr;
		}
	}
	return Property;
}

bool FContentPropertyTest::Passes(const UObject& Object) const
{
	const void* Container = &Object;
	const FProperty* Property = nullptr;
	for (int32 Index = 0; Index < Path.Num(); ++Index)
	{
		if (Index > 0)
		{
			const FObjectPropertyBase* Reference = CastField<FObjectPropertyBase>(Property);
			const UObject* Inner = Reference ? Reference->GetObjectPropertyValue(Property->ContainerPtrToValuePtr<void>(Container)) : nullptr;
			if (!Inner)
			{
				return false;
			}
			Container = Inner;
		}
		Property = static_cast<const UObject*>(Container)->GetClass()->FindPropertyByName(Path[Index]);
		if (!Property)
		{
			// This fails a NotEquals test too: an object without the property does not count as
			// different.
			return false;
		}
	}
	if (!Property)
	{
		return false;
	}
	if (bNumber)
	{
		const FNumericProperty* Numeric = CastField<FNumericProperty>(Property);
		if (!Numeric)
		{
			return false;
		}
		const void* Value = Property->ContainerPtrToValuePtr<void>(Container);
		// Integers are compared as doubles, which are exact up to 2^53.
		const double Actual = Numeric->IsFloatingPoint() ? Numeric->GetFloatingPointPropertyValue(Value)
														 : static_cast<double>(Numeric->GetSignedIntPropertyValue(Value));
		switch (Comparison)
		{
		case EComparison::Equals: return Actual == Number;
		case EComparison::NotEquals: return Actual != Number;
		case EComparison::AtMost: return Actual <= Number;
		case EComparison::AtLeast: return Actual >= Number;
		}
		return false;
	}
	const bool bEqual = Property->ExportText_InContainer(Container).Equals(Text, ESearchCase::CaseSensitive);
	// Text has no order, so only NotEquals needs a case of its own; ReadPropertyTest accepts
	// AtMost and AtLeast with a number only.
	return Comparison == EComparison::NotEquals ? !bEqual : bEqual;
}
