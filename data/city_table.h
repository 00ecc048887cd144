// The sorted collection of cities: records kept in order of their names
// compared without regard to case, no two names equal, walked in that order.
// The table owns its records.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "data/city_record.h"

namespace data {

// The sort key of a record: its name.
const char* CityKey(const CityRecord& record) noexcept;

// Byte by byte as unsigned bytes, a to z read as A to Z; the first pair that
// differs decides, so a name that is a prefix of another sorts first.
// Negative, zero or positive as left sorts before, with or after right.
int CompareCityNames(const char* left, const char* right) noexcept;

// Starts with room for kInitialCapacity records and grows by one place
// each time it is full.
class CityTable {
 public:
  static constexpr std::size_t kInitialCapacity = 20;

  CityTable();
  CityTable(CityTable&&) noexcept = default;
  CityTable& operator=(CityTable&&) noexcept = default;

  // Places the record at its sorted position; a record whose name compares
  // equal to one present is refused (and destroyed). Returns whether added.
  bool AddCity(std::unique_ptr<CityRecord> record);

  std::size_t CityCount() const noexcept { return m_records.size(); }

  // Runs the action once per record, in table order.
  template <class Action>
  void ForEach(Action&& action) const {
    for (const auto& record : m_records) action(static_cast<const CityRecord&>(*record));
  }

  // Table-order iteration over the records themselves.
  class Iterator {
   public:
    using Inner = std::vector<std::unique_ptr<CityRecord>>::const_iterator;
    using value_type = CityRecord;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    explicit Iterator(Inner inner) : m_inner(inner) {}
    const CityRecord& operator*() const { return **m_inner; }
    const CityRecord* operator->() const { return m_inner->get(); }
    Iterator& operator++() {
      ++m_inner;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++m_inner;
      return before;
    }
    friend bool operator==(const Iterator&, const Iterator&) = default;

   private:
    Inner m_inner;
  };

  Iterator begin() const { return Iterator(m_records.begin()); }
  Iterator end() const { return Iterator(m_records.end()); }

 private:
  std::vector<std::unique_ptr<CityRecord>> m_records;
};

}  // namespace data
