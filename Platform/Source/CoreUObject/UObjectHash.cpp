/*
 * Gathers the objects inside an outer, either the direct ones or the whole tree, from the inner
 * lists of FUObjectArray.
 */
#include "UObject/UObjectHash.h"
#include "UObject/UObjectArray.h"

void GetObjectsWithOuter(const UObject* Outer, TArray<UObject*>& Results, bool bIncludeNestedObjects,
	EObjectFlags ExclusionFlags)
{
	const FUObjectArray& Objects = FUObjectArray::Get();
	// Entries the caller already had in Results are kept, but their inners are not searched.
	const int32 Start = Results.Num();
	for (UObject* Inner : Objects.GetInners(Outer))
	{
		if (!Inner->HasAnyFlags(ExclusionFlags))
		{
			Results.Add(Inner);
		}
	}
	if (!bIncludeNestedObjects)
	{
		return;
	}
	// Breadth first over what was found so far: Results grows as each found object's inners are appended.
	for (int32 Index = Start; Index < Results.Num(); ++Index)
	{
		for (UObject* Inner : Objects.GetInners(Results[Index]))
		{
			// Leaving out an object also leaves out everything inside it.
			if (!Inner->HasAnyFlags(ExclusionFlags))
			{
				Results.Add(Inner);
			}
		}
	}
}

void ForEachObjectWithOuter(const UObject* Outer, const TFunction<void(UObject*)>& Operation, bool bIncludeNestedObjects,
	EObjectFlags ExclusionFlags)
{
	TArray<UObject*> Found;
	GetObjectsWithOuter(Outer, Found, bIncludeNestedObjects, ExclusionFlags);
	// Runs over a finished list, so objects that Operation creates are not visited.
	for (UObject* Object : Found)
	{
		Operation(Object);
	}
}
