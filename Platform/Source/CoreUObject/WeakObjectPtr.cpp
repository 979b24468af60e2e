/*
 * Stores a slot index and the serial number of the slot's holder, so that a pointer to a freed
 * object reads null even when another object has taken the slot.
 */
#include "UObject/WeakObjectPtr.h"
#include "UObjectArray.h"

FWeakObjectPtr& FWeakObjectPtr::operator=(const UObject* Object)
{
	if (!Object)
	{
		Reset();
		return *this;
	}
	const int32 Index = static_cast<int32>(Object->GetUniqueID());
	ObjectIndex = Index;
	ObjectSerialNumber = FUObjectArray::Get().At(Index).SerialNumber;
	return *this;
}

UObject* FWeakObjectPtr::Get(bool bEvenIfPendingKill) const
{
	if (ObjectIndex == INDEX_NONE)
	{
		return nullptr;
	}
	UObject* Object = FUObjectArray::Get().FindBySerial(ObjectIndex, ObjectSerialNumber);
	if (Object && !bEvenIfPendingKill && Object->IsPendingKillOrUnreachable())
	{
		return nullptr;
	}
	return Object;
}

// A pointer without an index is null but not stale: stale means that it once had an object.
bool FWeakObjectPtr::IsStale(bool bIncludingIfPendingKill) const
{
	return ObjectIndex != INDEX_NONE && Get(!bIncludingIfPendingKill) == nullptr;
}
