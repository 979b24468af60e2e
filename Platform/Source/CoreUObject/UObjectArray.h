#pragma once

#include "UObject/UObjectArray.h"

// Sets the identity of objects that the object system makes without a constructor call of its own
// (the type objects and packages, which exist before any class can construct objects).
class FIntrinsicObjects
{
public:
	static void Register(UObject* Object, UClass* Class, FName Name, UObject* Outer, EObjectFlags Flags);
	static void SetClass(UObject* Object, UClass* Class) { Object->ClassPrivate = Class; }
	static void SetIndex(UObject* Object, uint32 Index) { Object->InternalIndex = Index; }
	static void AssignMissingPackageClasses(UClass* PackageClass);
};
