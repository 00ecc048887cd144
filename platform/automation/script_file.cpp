// Reading the script of --script, and how a script's run ends the process.
#include "platform/automation/script_file.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

namespace automation {
namespace {

// A script's text is read whole, from standard input for "-" or from a file in binary mode, then
// given to ParseScript. Both an unreadable file and a bad line end in a message on standard error
// and an empty optional, while a missing name is a success with no commands. FailScript reports in
// the same way but leaves through EndProcess.
std::optional<std::string> ReadScript(const std::string& name) {
  std::ostringstream text;
  if (name == "-") {
    text << std::cin.rdbuf();
    return text.str();
  }
  std::ifstream file(name, std::ios::binary);
  if (!file) {
    return std::nullopt;
  }
  text << file.rdbuf();
  return text.str();
}

}  // namespace

std::optional<std::vector<ScriptCommand>> LoadScript(const std::optional<std::string>& name) {
  if (!name) {
    return std::vector<ScriptCommand>{};
  }
  const auto source = ReadScript(*name);
  if (!source) {
    std::cerr << "telra: cannot read the script " << *name << '\n';
    return std::nullopt;
  }
  auto parsed = ParseScript(*source);
  if (const auto* error = std::get_if<ScriptError>(&parsed)) {
    std::cerr << "telra: script line " << error->line << ": " << error->message << '\n';
    return std::nullopt;
  }
  return std::get<std::vector<ScriptCommand>>(std::move(parsed));
}

void EndProcess(int code) {
  // _Exit runs no destructors or exit handlers and need not write out buffers, so the C++ and the
  // C streams are emptied first.
  std::cout.flush();
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(code);
}

void FailScript(const std::string& message) {
  std::cerr << "telra: " << message << '\n';
  EndProcess(2);
}

}  // namespace automation
