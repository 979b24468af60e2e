/*
 * Asks the kernel for the process's memory use and returns -1 when the figure cannot be read.
 */
#include "ResidentMemory.h"
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

std::int64_t ResidentSetBytes()
{
	std::ifstream Statm("/proc/self/statm");
	std::int64_t SizePages = 0;
	std::int64_t ResidentPages = 0;
	if (!(Statm >> SizePages >> ResidentPages))
	{
		return -1;
	}
	// The file counts pages: 1000 pages of 4096 bytes make 4096000.
	return ResidentPages * static_cast<std::int64_t>(sysconf(_SC_PAGESIZE));
}

std::int64_t PeakResidentSetBytes()
{
	rusage Usage{};
	// Linux gives ru_maxrss in kilobytes, hence the 1024.
	return getrusage(RUSAGE_SELF, &Usage) == 0 ? static_cast<std::int64_t>(Usage.ru_maxrss) * 1024 : -1;
}
