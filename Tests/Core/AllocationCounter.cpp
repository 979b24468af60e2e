#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{
	std::atomic<int64> GNumAllocations{0};
}

void* operator new(std::size_t Size)
{
	GNumAllocations.fetch_add(1, std::memory_order_relaxed);
	if (void* Memory = std::malloc(Size == 0 ? 1 : Size))
	{
		return Memory;
	}
	throw std::bad_alloc();
}

void operator delete(void* Memory) noexcept
{
	std::free(Memory);
}

void operator delete(void* Memory, std::size_t) noexcept
{
	std::free(Memory);
}

FAllocationCounter::FAllocationCounter() : Start(GNumAllocations.load(std::memory_order_relaxed))
{
}

int64 FAllocationCounter::Num() const
{
	return GNumAllocations.load(std::memory_order_relaxed) - Start;
}
