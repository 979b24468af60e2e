/*
 * Turns the property path of each import error into a JSON pointer below the given field.
 */
#include "ContentErrorList.h"
#include "JsonPointer.h"
#include "UObject/PropertyImport.h"

void FContentErrorList::AddImportErrors(const FString& Pointer, const FPropertyImportResult& Result)
{
	for (const FPropertyImportMessage& Message : Result.Errors)
	{
		Add(FJsonPointer::FromPropertyPath(Pointer, Message.Path), Message.Reason);
	}
}
