// Sorted insertion by binary search over case-folded names.
#include "data/city_table.h"

#include <algorithm>

namespace data {

namespace {

constexpr unsigned char FoldCase(unsigned char c) noexcept {
  return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

}  // namespace

const char* CityKey(const CityRecord& record) noexcept { return record.Name(); }

int CompareCityNames(const char* left, const char* right) noexcept {
  for (std::size_t i = 0;; ++i) {
    const unsigned char a = FoldCase(static_cast<unsigned char>(left[i]));
    const unsigned char b = FoldCase(static_cast<unsigned char>(right[i]));
    if (a != b) return a < b ? -1 : 1;
    if (a == 0) return 0;
  }
}

CityTable::CityTable() { m_records.reserve(kInitialCapacity); }

bool CityTable::AddCity(std::unique_ptr<CityRecord> record) {
  const char* key = CityKey(*record);
  const auto position =
      std::lower_bound(m_records.begin(), m_records.end(), key,
                       [](const std::unique_ptr<CityRecord>& present, const char* name) {
                         return CompareCityNames(CityKey(*present), name) < 0;
                       });
  if (position != m_records.end() && CompareCityNames(CityKey(**position), key) == 0) return false;
  const auto index = position - m_records.begin();
  // Grow by exactly one place, not by the vector's own factor.
  if (m_records.size() == m_records.capacity()) m_records.reserve(m_records.size() + 1);
  m_records.insert(m_records.begin() + index, std::move(record));
  return true;
}

}  // namespace data
