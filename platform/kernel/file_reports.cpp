// Writing the lines, and which unreadable files have been told of.
#include "platform/kernel/file_reports.h"

#include <iostream>
#include <set>
#include <string>

#include "platform/kernel/machine_context.h"

namespace kernel {
namespace {

// Held in MachineState, so a reset of the machine empties the set and a file that still fails is
// told of again.
struct ToldUnreadable {
  std::set<std::filesystem::path> files;
};

// Callers pass temporary strings, so the view must be written out here and not kept.
void Tell(std::string_view line) { std::cerr << "telra: " << line << '\n'; }

}  // namespace

// The insert both tests and records: a path already in the set prints nothing, even when the
// problem differs. Paths compare by spelling, so "a.ini" and "./a.ini" each get a line.
void ReportUnreadableFile(const std::filesystem::path& file, std::string_view problem) {
  if (!MachineState<ToldUnreadable>().files.insert(file).second) return;
  Tell("cannot read " + file.string() + ": " + std::string(problem) +
       " (its settings are not used)");
}

// Needs the path spelled as it was reported; one not in the set is ignored.
void ForgetUnreadableFile(const std::filesystem::path& file) {
  MachineState<ToldUnreadable>().files.erase(file);
}

void ReportUnwritableFile(std::string_view file, std::string_view problem) {
  Tell("cannot write " + std::string(file) + ": " + std::string(problem) +
       " (it is left as it was)");
}

void ReportUnmadeRoot(std::string_view problem) {
  Tell("cannot make the machine's files: " + std::string(problem));
}

}  // namespace kernel
