/*
 * Turns property values into text and stores object references after a class check. The exports
 * append to Out, which lets structs and arrays build nested text by calling the export of each
 * member or element. The SetObjectPropertyValue overrides accept null and refuse a value of the
 * wrong class by returning false with the destination unchanged.
 */
#include "UObject/UnrealType.h"

void FByteProperty::ExportTextItem(FString& Out, const void* Value) const
{
	const uint8 Byte = GetPropertyValue(Value);
	// A value with no enumerator, or a byte without an enum, is exported as its number, so no
	// value is lost in the text.
	const int32 Index = Enum ? Enum->GetIndexByValue(Byte) : INDEX_NONE;
	Out += Index != INDEX_NONE ? Enum->GetNameByIndex(Index).ToString() : FString::FromInt(Byte);
}

FEnumProperty::FEnumProperty(FName InName, EPropertyFlags InFlags, int32 InOffset, const FPropertyValueOps& InOps,
	const FString& InCppType, UEnum* InEnum, FNumericProperty* InUnderlying)
	: FProperty(InName, InFlags, InOffset, InOps, InCppType)
	, Enum(InEnum)
	, UnderlyingProp(InUnderlying)
{
}

FEnumProperty::~FEnumProperty()
{
	// The property owns the underlying property passed to its constructor, so that must be a heap
	// object with no other owner.
	delete UnderlyingProp;
}

void FEnumProperty::ExportTextItem(FString& Out, const void* Value) const
{
	const int64 Number = UnderlyingProp->GetSignedIntPropertyValue(Value);
	const int32 Index = Enum ? Enum->GetIndexByValue(Number) : INDEX_NONE;
	Out += Index != INDEX_NONE ? Enum->GetNameByIndex(Index).ToString() : FString::Printf(TEXT("%lld"), static_cast<long long>(Number));
}

void FStrProperty::ExportTextItem(FString& Out, const void* Value) const
{
	Out += TEXT("\"");
	Out += GetPropertyValue(Value);
	Out += TEXT("\"");
}

FTextProperty::FTextProperty(FName InName, EPropertyFlags InFlags, int32 InOffset, const FString& InCppType)
	: FProperty(InName, InFlags, InOffset, GetPropertyValueOps<FText>(), InCppType)
{
}

void FTextProperty::ExportTextItem(FString& Out, const void* Value) const
{
	Out += TEXT("\"");
	Out += GetPropertyValue(Value).ToString();
	Out += TEXT("\"");
}

void FStructProperty::ExportTextItem(FString& Out, const void* Value) const
{
	Out += TEXT("(");
	bool bFirst = true;
	// Integer fields X = 1 and Y = 2 give '(X=1,Y=2)', and a struct without properties gives '()'.
	for (TFieldIterator<FProperty> It(Struct); It; ++It)
	{
		if (!bFirst)
		{
			Out += TEXT(",");
		}
		bFirst = false;
		Out += It->GetName() + TEXT("=");
		It->ExportTextItem(Out, It->ContainerPtrToValuePtr(Value));
	}
	Out += TEXT(")");
}

void FObjectPropertyBase::ExportTextItem(FString& Out, const void* Value) const
{
	const UObject* Object = GetObjectPropertyValue(Value);
	Out += Object ? Object->GetPathName() : FString(TEXT("None"));
}

bool FObjectProperty::SetObjectPropertyValue(void* Data, UObject* Value) const
{
	if (Value && !Value->IsA(PropertyClass))
	{
		return false;
	}
	*static_cast<UObject**>(Data) = Value;
	return true;
}

bool FWeakObjectProperty::SetObjectPropertyValue(void* Data, UObject* Value) const
{
	if (Value && !Value->IsA(PropertyClass))
	{
		return false;
	}
	*static_cast<FWeakObjectPtr*>(Data) = Value;
	return true;
}

// PropertyClass is set to UClass, since the stored object is itself a class; the limit on which
// class is held apart in MetaClass.
FClassProperty::FClassProperty(FName InName, EPropertyFlags InFlags, int32 InOffset, const FPropertyValueOps& InOps,
	const FString& InCppType, UClass* InMetaClass)
	: FObjectProperty(InName, InFlags, InOffset, InOps, InCppType, UClass::StaticClass())
	, MetaClass(InMetaClass)
{
}

bool FClassProperty::SetObjectPropertyValue(void* Data, UObject* Value) const
{
	// The cast gives null both for a null Value and for an object that is no class. Testing Value
	// as well tells them apart: the first clears the reference, the second is refused.
	UClass* Class = dynamic_cast<UClass*>(Value);
	if (Value && (!Class || !Class->IsChildOf(MetaClass)))
	{
		return false;
	}
	*static_cast<UClass**>(Data) = Class;
	return true;
}

FArrayProperty::FArrayProperty(FName InName, EPropertyFlags InFlags, int32 InOffset, const FPropertyValueOps& InOps,
	const FString& InCppType, const FScriptArrayOps& InArrayOps, FProperty* InInner)
	: FProperty(InName, InFlags, InOffset, InOps, InCppType)
	, Inner(InInner)
	, ArrayOps(InArrayOps)
{
}

FArrayProperty::~FArrayProperty()
{
	// Inner is owned in the same way as an enum's underlying property.
	delete Inner;
}

void FArrayProperty::ExportTextItem(FString& Out, const void* Value) const
{
	FScriptArrayHelper Helper(this, Value);
	Out += TEXT("(");
	// Integers 1, 2 and 3 give '(1,2,3)', and an empty array gives '()'.
	for (int32 Index = 0; Index < Helper.Num(); ++Index)
	{
		if (Index > 0)
		{
			Out += TEXT(",");
		}
		Inner->ExportTextItem(Out, Helper.GetRawPtr(Index));
	}
	Out += TEXT(")");
}
