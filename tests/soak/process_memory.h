// How much memory the process holds: the heap in use (the allocator's own
// count, also under the address sanitizer, whose allocator replaces the C
// library's) and the resident set. The soak samples both once a virtual day.
#pragma once

#include <cstddef>

namespace soak {

struct MemorySample {
  std::size_t heapBytes = 0;
  std::size_t residentBytes = 0;
};

MemorySample SampleMemory();

}  // namespace soak
