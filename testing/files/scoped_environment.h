// Environment variables changed for one test and put back as they were at
// its end, so the locale or zone one test gives the process never reaches
// the next.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace telra_testing {

class ScopedEnvironment {
 public:
  ScopedEnvironment() = default;
  ~ScopedEnvironment();
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  // Sets the variable, or unsets it for nothing.
  void Set(const std::string& name, const std::optional<std::string>& value);

 private:
  // Each variable's value before its first change.
  std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

}  // namespace telra_testing
