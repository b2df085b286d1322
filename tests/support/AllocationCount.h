#pragma once
// Counts the heap allocations made through operator new, for tests of code that must not
// allocate once it runs. The count covers every thread.
#include <cstdint>

namespace testing_support {

std::uint64_t AllocationCount();

}  // namespace testing_support
