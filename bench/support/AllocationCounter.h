#pragma once
// Counts heap allocations made through the global operator new, which each benchmark
// program replaces (AllocationCounter.cpp). Read it around the measured loop.
#include <cstdint>

namespace shelter::bench {
std::uint64_t AllocationCount();
}
