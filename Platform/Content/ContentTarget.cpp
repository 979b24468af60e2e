/*
 * Parses a target's text and resolves it from the starting class, reporting at the field's pointer
 * whichever of the two steps failed.
 */
#include "ContentTarget.h"
#include "ContentErrorList.h"
#include "UObject/ObjectPropertyPath.h"

UClass* FContentTarget::Compile(UClass& Class, const FString& Text, const FString& Pointer, FContentErrorList& Errors, FObjectPropertyPath& OutTarget)
{
	FString Error;
	UClass* Reached = FObjectPropertyPath::Parse(Text, OutTarget, Error) ? OutTarget.ResolveClass(Class, Error) : nullptr;
	if (!Reached)
	{
		Errors.Add(Pointer, Error);
	}
	return Reached;
}
