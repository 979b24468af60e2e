#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"

// The first timer of each object that has timers: an open-addressed table keyed by the object's
// address, so that adding an object allocates nothing once the table has grown to the live count.
// The address is never dereferenced; it only has to match what the timer's delegate was bound to.
class FTimerObjectIndex
{
public:
	// INDEX_NONE when the object has no timers.
	int32 FindHead(const void* Object) const;
	void SetHead(const void* Object, int32 Head);
	void Remove(const void* Object);
	int32 Num() const { return Count; }

private:
	struct FEntry
	{
		const void* Object = nullptr;
		int32 Head = INDEX_NONE;
	};

	int32 FindEntry(const void* Object) const;
	int32 HomeOf(const void* Object) const;
	void Grow();

	TArray<FEntry> Entries;
	int32 Count = 0;
};
