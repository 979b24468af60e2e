#include "ContentTickEvent.h"
#include "UObject/Class.h"
#include "UObject/Function.h"

namespace
{
	// Actors and components name the event alike, so that one slot serves both.
	const int32 TickEventSlot = UClass::AllocateFunctionCacheSlot();
	const FName NAME_ReceiveTick(TEXT("ReceiveTick"));
}

bool HasContentTickEvent(const UClass& Class)
{
	if (Class.IsNative())
	{
		return false;
	}
	const UFunction* Event = Class.FindFunctionCached(TickEventSlot, NAME_ReceiveTick);
	return Event && Event->HasScriptBody();
}
