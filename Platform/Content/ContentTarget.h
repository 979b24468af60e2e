#pragma once

#include "CoreMinimal.h"

class FContentErrorList;
class UClass;
struct FObjectPropertyPath;

// A "target" field of a call, "EquippedWeapon.WeaponBox": the path of object properties from the object that
// content runs on to the object it calls a function of.
struct FContentTarget
{
	// The class the target reaches from an object of Class; null, with the error at Pointer, when the text is
	// no path or a segment is no object property of the class reached before it.
	static UClass* Compile(UClass& Class, const FString& Text, const FString& Pointer, FContentErrorList& Errors, FObjectPropertyPath& OutTarget);
};
