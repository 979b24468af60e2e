#pragma once

#include <cstdint>

// The resident set size of this process in bytes, as the kernel reports it (/proc/self/statm).
std::int64_t ResidentSetBytes();

// The most this process has had resident so far, in bytes (getrusage).
std::int64_t PeakResidentSetBytes();
