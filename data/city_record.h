// One named city: its display name (with the comma and blanks that follow it
// wherever it is shown), its zone offset, the zone band the city list files
// it under, and whether and where its time is labelled on the map.
#pragma once

#include <cstdint>
#include <memory>

namespace data {

class CityRecord {
 public:
  // Copies the name into a block of exactly its length plus the zero.
  CityRecord(const char* name, std::int16_t utcOffset, std::int16_t band, bool onMap, double labelX,
             double labelY);
  virtual ~CityRecord() = default;
  CityRecord(const CityRecord&) = delete;
  CityRecord& operator=(const CityRecord&) = delete;

  const char* Name() const noexcept { return m_name.get(); }
  // Hours added to Greenwich time to get the city's time.
  std::int16_t UtcOffset() const noexcept { return m_utcOffset; }
  // Stored as given, not derived from the offset: the city list groups by it.
  std::int16_t Band() const noexcept { return m_band; }
  bool OnMap() const noexcept { return m_onMap; }
  // Label position as fractions of the client area's width and height.
  double LabelX() const noexcept { return m_labelX; }
  double LabelY() const noexcept { return m_labelY; }

 private:
  std::unique_ptr<char[]> m_name;
  std::int16_t m_utcOffset;
  std::int16_t m_band;
  bool m_onMap;
  double m_labelX;
  double m_labelY;
};

}  // namespace data
