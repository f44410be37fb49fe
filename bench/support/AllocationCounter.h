#pragma once

#include <cstddef>

namespace quorva::bench {

// Heap allocations made by the process so far: linking this replaces the
// global operator new with a counting one, so a case can report the
// allocations of its passes (`allocationCount()` after minus before).
std::size_t allocationCount();

}  // namespace quorva::bench
