// Ending the program at once with an exit code, as Windows programs did
// when they could not go on: standard output and error are flushed, and
// then nothing else runs, no destructor, no message, no settings written.
#pragma once

namespace framework {

[[noreturn]] void ExitProgram(int exitCode);

}  // namespace framework
