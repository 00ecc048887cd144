// ExitProgram: flush what has been printed, then leave without unwinding.
#include "platform/framework/exit_program.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace framework {

void ExitProgram(int exitCode) {
  std::cout.flush();
  std::cerr.flush();
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(exitCode);
}

}  // namespace framework
