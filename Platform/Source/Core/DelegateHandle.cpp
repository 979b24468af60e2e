#include <atomic>

#include "Delegates/IDelegateInstance.h"

uint64 FDelegateHandle::GenerateNewID()
{
	// Starts at 1: an ID of 0 means the handle is not set.
	static std::atomic<uint64> NextID{1};
	return NextID.fetch_add(1, std::memory_order_relaxed);
}
