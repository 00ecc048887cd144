// ExitProgram ends the process with the code given, after flushing what was
// printed, and without running destructors.
#include "platform/framework/exit_program.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Prints when destroyed, which ExitProgram must never let happen.
struct LoudOnDestruction {
  ~LoudOnDestruction() { std::fputs("destructor ran", stderr); }
};

[[noreturn]] void PrintBufferedThenExit(int code) {
  // A fully buffered stream loses its text unless ExitProgram flushes it.
  static char buffer[256];
  std::setvbuf(stderr, buffer, _IOFBF, sizeof buffer);
  LoudOnDestruction local;
  std::fputs("flushed", stderr);
  framework::ExitProgram(code);
}

TEST(ExitProgramDeathTest, EndsWithTheCodeAfterFlushingAndWithoutDestructors) {
  // Anchored: the whole of standard error is the flushed text.
  EXPECT_EXIT(PrintBufferedThenExit(1), testing::ExitedWithCode(1), "^flushed$");
  EXPECT_EXIT(PrintBufferedThenExit(0), testing::ExitedWithCode(0), "^flushed$");
}

}  // namespace
