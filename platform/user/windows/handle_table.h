// A table of objects behind 16-bit handles, as Win16 hands them out (an HWND
// must fit in a WPARAM or a word of lParam). A handle holds a slot number
// and the slot's generation; freed slots are reused oldest first, so a stale
// handle finds nothing rather than the object that took its slot.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace user {

template <class Object, class HandleType>
class HandleTable {
 public:
  static constexpr std::uint32_t kSlotBits = 10;
  static constexpr std::uint32_t kMaxSlots = (1u << kSlotBits) - 1;

  // A null handle when the table is full.
  HandleType Add(std::unique_ptr<Object> object) {
    std::size_t slot = 0;
    if (!m_free.empty() && (m_slots.size() >= kMaxSlots || m_free.size() > 16)) {
      slot = m_free.front();
      m_free.pop_front();
    } else if (m_slots.size() < kMaxSlots) {
      slot = m_slots.size();
      m_slots.emplace_back();
    } else {
      return HandleType();
    }
    Slot& entry = m_slots[slot];
    entry.object = std::move(object);
    ++m_live;
    return HandleType(static_cast<std::uint32_t>(entry.generation << kSlotBits) |
                      static_cast<std::uint32_t>(slot + 1));
  }

  Object* Find(HandleType handle) const {
    const std::uint32_t value = handle.value;
    if (value == 0 || value > 0xFFFFu) {
      return nullptr;
    }
    const std::size_t slot = (value & kMaxSlots) - 1;
    if ((value & kMaxSlots) == 0 || slot >= m_slots.size()) {
      return nullptr;
    }
    const Slot& entry = m_slots[slot];
    if (entry.generation != (value >> kSlotBits) || !entry.object) {
      return nullptr;
    }
    return entry.object.get();
  }

  std::unique_ptr<Object> Remove(HandleType handle) {
    if (Find(handle) == nullptr) {
      return nullptr;
    }
    const std::size_t slot = (handle.value & kMaxSlots) - 1;
    Slot& entry = m_slots[slot];
    std::unique_ptr<Object> object = std::move(entry.object);
    entry.generation = entry.generation % kMaxGeneration + 1;
    m_free.push_back(slot);
    --m_live;
    return object;
  }

  std::size_t Count() const { return m_live; }

 private:
  static constexpr std::uint32_t kMaxGeneration = (1u << (16 - kSlotBits)) - 1;
  struct Slot {
    std::unique_ptr<Object> object;
    std::uint32_t generation = 1;
  };
  std::vector<Slot> m_slots;
  std::deque<std::size_t> m_free;
  std::size_t m_live = 0;
};

}  // namespace user
