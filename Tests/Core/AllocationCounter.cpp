/*
 * Replaces the global new and delete operators so that each allocation through them adds one to a
 * single atomic counter. An FAllocationCounter remembers the count at its construction and reports
 * the difference, which includes allocations by other threads.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{
	std::atomic<int64> GNumAllocations{0};

	void* CountedAllocate(std::size_t Size) noexcept
	{
		// Counted before malloc runs, so a failed attempt counts too. Relaxed order is enough
		// because only the number matters.
		GNumAllocations.fetch_add(1, std::memory_order_relaxed);
		// malloc(0) may return null, which would look like a failure, so an empty request asks for
		// one byte.
		return std::malloc(Size == 0 ? 1 : Size);
	}

	void* CountedAllocateOrThrow(std::size_t Size)
	{
		if (void* Memory = CountedAllocate(Size))
		{
			return Memory;
		}
		throw std::bad_alloc();
	}
}

// Every unaligned form is replaced, so each allocation and its release pair up (the sanitizer checks it).
void* operator new(std::size_t Size)
{
	return CountedAllocateOrThrow(Size);
}
void* operator new[](std::size_t Size)
{
	return CountedAllocateOrThrow(Size);
}
void* operator new(std::size_t Size, const std::nothrow_t&) noexcept
{
	return CountedAllocate(Size);
}
void* operator new[](std::size_t Size, const std::nothrow_t&) noexcept
{
	return CountedAllocate(Size);
}
void operator delete(void* Memory) noexcept
{
	std::free(Memory);
}
void operator delete[](void* Memory) noexcept
{
	std::free(Memory);
}
void operator delete(void* Memory, std::size_t) noexcept
{
	std::free(Memory);
}
void operator delete[](void* Memory, std::size_t) noexcept
{
	std::free(Memory);
}
void operator delete(void* Memory, const std::nothrow_t&) noexcept
{
	std::free(Memory);
}
void operator delete[](void* Memory, const std::nothrow_t&) noexcept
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
