// Changing and restoring the process's environment.
#include "testing/files/scoped_environment.h"

#include <algorithm>
#include <cstdlib>

namespace telra_testing {
namespace {

// Saves a variable's value before its first change and writes the saved values back on
// destruction. An empty optional means the variable was not set, which differs from set to an
// empty string.
void Apply(const std::string& name, const std::optional<std::string>& value) {
  if (value) {
    setenv(name.c_str(), value->c_str(), 1);
  } else {
    unsetenv(name.c_str());
  }
}

}  // namespace

ScopedEnvironment::~ScopedEnvironment() {
  for (auto saved = m_saved.rbegin(); saved != m_saved.rend(); ++saved) {
    Apply(saved->first, saved->second);
  }
}

void ScopedEnvironment::Set(const std::string& name, const std::optional<std::string>& value) {
  const bool seen = std::any_of(m_saved.begin(), m_saved.end(),
                                [&name](const auto& saved) { return saved.first == name; });
  // After Set A=1 and Set A=2, the saved value is still the one before both.
  if (!seen) {
    const char* old = std::getenv(name.c_str());
    m_saved.emplace_back(name, old != nullptr ? std::optional<std::string>(old) : std::nullopt);
  }
  Apply(name, value);
}

}  // namespace telra_testing
