// Finding and reading a help file as Windows Help does: a name with a
// directory is taken as it is; a bare name is looked for in the program's
// directory, then in the Windows directory, then along PATH.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/help/help_file.h"

namespace help {

// The DOS path of the help file, or nothing when no directory holds it.
std::optional<std::string> FindHelpFile(std::string_view name);

struct LoadedHelpFile {
  std::string path;  // as found, a DOS path
  HelpFile file;
};

enum class HelpLoadError { NotFound, Invalid };

struct HelpLoadFailure {
  HelpLoadError error = HelpLoadError::NotFound;
  std::optional<HelpFileProblem> problem;  // for Invalid: what the parser refused
};

std::variant<LoadedHelpFile, HelpLoadFailure> LoadHelpFile(std::string_view name);

}  // namespace help
