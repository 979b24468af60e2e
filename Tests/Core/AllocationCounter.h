#pragma once

#include "CoreTypes.h"

/** Counts the global operator new calls made while it is alive (the test binary replaces operator new). */
class FAllocationCounter
{
public:
	FAllocationCounter();
	int64 Num() const;

private:
	int64 Start;
};
