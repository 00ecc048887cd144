// A city record owns a heap copy of its name.
#include "data/city_record.h"

#include <cstring>

namespace data {

CityRecord::CityRecord(const char* name, std::int16_t utcOffset, std::int16_t band, bool onMap,
                       double labelX, double labelY)
    : m_name(std::make_unique<char[]>(std::strlen(name) + 1)),
      m_utcOffset(utcOffset),
      m_band(band),
      m_onMap(onMap),
      m_labelX(labelX),
      m_labelY(labelY) {
  std::strcpy(m_name.get(), name);
}

}  // namespace data
