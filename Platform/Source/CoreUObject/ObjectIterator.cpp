/*
 * Walks the global object array, skipping empty slots and objects that are not of the given class;
 * a null class accepts every object. Construction already advances to the first match, so test the
 * iterator before dereferencing it.
 */
#include "UObject/UObjectIterator.h"
#include "UObjectArray.h"

FObjectIterator::FObjectIterator(UClass* InClass)
	: Class(InClass)
{
	Advance();
}

FObjectIterator::operator bool() const
{
	return Index < FUObjectArray::Get().Num();
}

FObjectIterator& FObjectIterator::operator++()
{
	Advance();
	return *this;
}

UObject* FObjectIterator::operator*() const
{
	return FUObjectArray::Get().At(Index).Object;
}

void FObjectIterator::Advance()
{
	const FUObjectArray& Objects = FUObjectArray::Get();
	for (++Index; Index < Objects.Num(); ++Index)
	{
		UObject* Object = Objects.At(Index).Object;
		if (Object && (!Class || Object->IsA(Class)))
		{
			return;
		}
	}
}
