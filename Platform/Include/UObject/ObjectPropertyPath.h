#pragma once

#include "CoreMinimal.h"

class UClass;
class UObject;

// A path through object properties, "EquippedWeapon.WeaponBox": how content reaches from an object the
// objects it holds, as a Blueprint graph does through its variables. Content checks a path against the class
// it starts from when it loads, and follows it through the objects each time it runs.
struct COREUOBJECT_API FObjectPropertyPath
{
	// Empty for the starting object itself.
	TArray<FName> Segments;

	// Reads "A.B"; false, with the reason, for an empty text or an empty name in it.
	static bool Parse(const FString& Text, FObjectPropertyPath& OutPath, FString& OutError);

	bool IsEmpty() const { return Segments.IsEmpty(); }
	FString ToString() const;

	// The class of what the path reaches from an object of Class: each segment must be an object property
	// (held strongly or weakly, not a class reference) of the class reached before it. Null, with the reason,
	// when one is not.
	UClass* ResolveClass(UClass& Class, FString& OutError) const;

	// The object the path reaches from Start. Null, with the reason (naming the path and Start), when an object
	// along it is none, as Blueprint's "Accessed None", or lacks the property because it is not of the class
	// the path was checked against.
	UObject* Resolve(UObject& Start, FString& OutError) const;
};
