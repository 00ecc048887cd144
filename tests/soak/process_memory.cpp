// The heap from the allocator that is in force, the resident set from /proc.
#include "tests/soak/process_memory.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's runtime has it; g++ ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace soak {

MemorySample SampleMemory() {
  MemorySample sample;
#if defined(__SANITIZE_ADDRESS__)
  sample.heapBytes = __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 info = mallinfo2();
  sample.heapBytes = info.uordblks + info.hblkhd;
#endif
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0;
  std::size_t resident = 0;
  if (statm >> pages >> resident)
    sample.residentBytes = resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  return sample;
}

}  // namespace soak
