/*
 * Holds a dotted chain of property names and follows it in two ways: through declared classes
 * alone, or through the references a live object holds. Parse fills Segments, and both walks take
 * one segment per step from their starting point. The first segment that fails ends the walk with
 * null and a message in OutError. With no segments, both return the class or object they were
 * given.
 */
#include "UObject/ObjectPropertyPath.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/UnrealType.h"

namespace
{
	// A class reference yields null, so a path cannot step through one. It needs its own test
	// because FClassProperty is also an FObjectPropertyBase.
	const FObjectPropertyBase* AsObjectReference(const FProperty* Property)
	{
		return CastField<FClassProperty>(Property) ? nullptr : CastField<FObjectPropertyBase>(Property);
	}
}

bool FObjectPropertyPath::Parse(const FString& Text, FObjectPropertyPath& OutPath, FString& OutError)
{
	TArray<FString> Names;
	// False keeps empty names, so 'A..B' gives an empty entry that is refused below instead of
	// being read as 'A.B'.
	Text.ParseIntoArray(Names, TEXT("."), false);
	OutPath.Segments.Reset();
	if (Names.IsEmpty() || Names.Contains(FString()))
	{
		OutError = FString::Printf(
			TEXT("'%s' is no path of object properties: it names them with a dot between two, as in 'EquippedWeapon.WeaponBox'"), *Text);
		return false;
	}
	for (const FString& Name : Names)
	{
		OutPath.Segments.Add(FName(*Name));
	}
	return true;
}

FString FObjectPropertyPath::ToString() const
{
	TArray<FString> Names;
	for (const FName& Segment : Segments)
	{
		Names.Add(Segment.ToString());
	}
	return FString::Join(Names, TEXT("."));
}

UClass* FObjectPropertyPath::ResolveClass(UClass& Class, FString& OutError) const
{
	UClass* Reached = &Class;
	for (const FName& Segment : Segments)
	{
		const FProperty* Property = Reached->FindPropertyByName(Segment);
		const FObjectPropertyBase* Reference = AsObjectReference(Property);
		if (!Reference)
		{
			OutError = Property ? FString::Printf(TEXT("'%s' (%s) is not an object property"), *Segment.ToString(), Property->GetKindName())
								: FString::Printf(TEXT("unknown name: %s%s has no property '%s'"), *Reached->GetPrefixCPP(), *Reached->GetName(),
									  *Segment.ToString());
			return nullptr;
		}
		// Goes on with the declared class, so a property added by a subclass is not found here,
		// while Resolve looks in the actual object's class.
		Reached = Reference->PropertyClass;
	}
	return Reached;
}

UObject* FObjectPropertyPath::Resolve(UObject& Start, FString& OutError) const
{
	UObject* Reached = &Start;
	for (const FName& Segment : Segments)
	{
		const FObjectPropertyBase* Reference = AsObjectReference(Reached->GetClass()->FindPropertyByName(Segment));
		if (!Reference)
		{
			OutError = FString::Printf(TEXT("%s has no object property %s, on the target '%s' of %s"), *Reached->GetName(), *Segment.ToString(),
				*ToString(), *Start.GetName());
			return nullptr;
		}
		UObject* Next = Reference->GetObjectPropertyValue(Reference->ContainerPtrToValuePtr<void>(Reached));
		if (!Next)
		{
			OutError = FString::Printf(TEXT("Accessed None trying to read property %s, on the target '%s' of %s"), *Segment.ToString(), *ToString(),
				*Start.GetName());
			return nullptr;
		}
		Reached = Next;
	}
	return Reached;
}
