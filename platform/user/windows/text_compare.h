// Case-insensitive comparison of ASCII names (classes, resources), as
// Windows compares them.
#pragma once

#include <string_view>

namespace user {

bool EqualsIgnoringCase(std::string_view a, std::string_view b);

struct CaseInsensitiveLess {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};

}  // namespace user
