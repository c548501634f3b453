#pragma once

#include <cstddef>

/// How often this process has called operator new.
std::size_t AllocationCount();
