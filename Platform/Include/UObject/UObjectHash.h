#pragma once

#include "UObject/Object.h"
#include "Templates/Function.h"

// The objects whose outer is Outer and, with bIncludeNestedObjects, theirs in turn, in no particular order;
// none for a null outer.
// Objects with any of ExclusionFlags are left out, and so are their own inners. Costs what it finds.
COREUOBJECT_API void GetObjectsWithOuter(const UObject* Outer, TArray<UObject*>& Results, bool bIncludeNestedObjects = true,
	EObjectFlags ExclusionFlags = RF_NoFlags);

// Calls Operation for each object GetObjectsWithOuter finds; objects the operation makes are not visited.
COREUOBJECT_API void ForEachObjectWithOuter(const UObject* Outer, const TFunction<void(UObject*)>& Operation,
	bool bIncludeNestedObjects = true, EObjectFlags ExclusionFlags = RF_NoFlags);
