#pragma once

#include <cstdint>

/// How many times this thread has called `operator new`, which Allocations.cpp replaces in the program that links it.
std::uint64_t AllocationCount();
