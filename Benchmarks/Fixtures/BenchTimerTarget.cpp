/*
 * Counts the calls of OnTimer in Fired, which starts at zero.
 */
#include "BenchTimerTarget.h"

void ABenchTimerTarget::OnTimer()
{
	++Fired;
}
