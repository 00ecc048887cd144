// The local zone's name, kept in the ticker's record.
#include "ticker/local_zone_name.h"

#include <algorithm>
#include <cstring>

#include "ticker/ticker_values.h"

namespace ticker {

const char* LocalZoneName() { return TheTickerValues().localZoneName.data(); }

void SetLocalZoneName(const char* name) {
  auto& buffer = TheTickerValues().localZoneName;
  const std::size_t length = std::min(std::strlen(name), buffer.size() - 1);
  std::memcpy(buffer.data(), name, length);
  buffer[length] = '\0';
}

}  // namespace ticker
