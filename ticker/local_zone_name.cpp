// The one buffer of the local zone's name.
#include "ticker/local_zone_name.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

std::array<char, kLocalZoneNameSize>& Buffer() {
  static std::array<char, kLocalZoneNameSize> buffer{};
  return buffer;
}

}  // namespace

const char* LocalZoneName() { return Buffer().data(); }

void SetLocalZoneName(const char* name) {
  std::array<char, kLocalZoneNameSize>& buffer = Buffer();
  const std::size_t length = std::min(std::strlen(name), buffer.size() - 1);
  std::memcpy(buffer.data(), name, length);
  buffer[length] = '\0';
}
