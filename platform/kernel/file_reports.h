// The lines on standard error by which the machine tells the user about
// host files it cannot use. The program sees only the Windows answer (a
// profile's defaults, a write that returns 0); the user reads which file
// it was and why.
#pragma once

#include <filesystem>
#include <string_view>

namespace kernel {

// "cannot read FILE: PROBLEM": once until the file reads again, as a
// profile is read many times a run.
void ReportUnreadableFile(const std::filesystem::path& file, std::string_view problem);
// The file read well: a later failure is told again.
void ForgetUnreadableFile(const std::filesystem::path& file);
// "cannot write FILE: PROBLEM": every time. FILE is the host's path, or
// the machine's own name where it has none on the host.
void ReportUnwritableFile(std::string_view file, std::string_view problem);
// The machine's root, where its files live, could not be made.
void ReportUnmadeRoot(std::string_view problem);

}  // namespace kernel
