// The search for a file along a list of directories, as DOS programs search
// PATH: the current directory first, then each directory of the list in
// order; a directory of the name sought does not count.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kernel {

// The normalised DOS path of dosPath (relative to the current directory)
// when it names a file that is there and is no directory, on the disk or
// provided by the machine (a built-in module of the system directory).
std::optional<std::string> ExistingFile(std::string_view dosPath);

// fileName may hold a relative path; directoryList is ';'-separated, blanks
// around entries and empty entries ignored. The match as a normalised DOS path.
std::optional<std::string> FindFileOnList(std::string_view fileName,
                                          std::string_view directoryList);

}  // namespace kernel
