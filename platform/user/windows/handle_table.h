// A table of objects behind 16-bit handles, as Win16 hands them out (an HWND
// must fit in a WPARAM or a word of lParam). A handle holds a slot number
// and the slot's generation; freed slots are reused oldest first, so a stale
// handle finds nothing rather than the object that took its slot. The
// generations outlive the machine's reset (the context keeps them), and the
// objects a reset ends count as removed, so a handle of one run names
// nothing of the next.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "platform/kernel/machine_context.h"

namespace user {

template <class Object, class HandleType>
class HandleTable {
 public:
  static constexpr std::uint32_t kSlotBits = 10;
  static constexpr std::uint32_t kMaxSlots = (1u << kSlotBits) - 1;

  HandleTable()
      : m_generations(kernel::TheMachineContext().Lasting<Generations, HandleTable>().slots) {}
  ~HandleTable() { Clear(); }
  HandleTable(const HandleTable&) = delete;
  HandleTable& operator=(const HandleTable&) = delete;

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
    m_slots[slot] = std::move(object);
    if (slot >= m_generations.size()) {
      m_generations.resize(slot + 1, 1);
    }
    ++m_live;
    return HandleType(static_cast<std::uint32_t>(m_generations[slot] << kSlotBits) |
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
    if (m_generations[slot] != (value >> kSlotBits) || !m_slots[slot]) {
      return nullptr;
    }
    return m_slots[slot].get();
  }

  std::unique_ptr<Object> Remove(HandleType handle) {
    if (Find(handle) == nullptr) {
      return nullptr;
    }
    const std::size_t slot = (handle.value & kMaxSlots) - 1;
    std::unique_ptr<Object> object = std::move(m_slots[slot]);
    NextGeneration(slot);
    m_free.push_back(slot);
    --m_live;
    return object;
  }

  // Removes every object, as if each were removed on its own.
  void Clear() {
    for (std::size_t slot = 0; slot < m_slots.size(); ++slot) {
      if (m_slots[slot]) {
        NextGeneration(slot);
      }
    }
    m_slots.clear();
    m_free.clear();
    m_live = 0;
  }

  std::size_t Count() const { return m_live; }

 private:
  static constexpr std::uint32_t kMaxGeneration = (1u << (16 - kSlotBits)) - 1;
  // Each slot's generation, by slot number, for the life of the process's machine.
  struct Generations {
    std::vector<std::uint32_t> slots;
  };

  void NextGeneration(std::size_t slot) {
    m_generations[slot] = m_generations[slot] % kMaxGeneration + 1;
  }

  std::vector<std::unique_ptr<Object>> m_slots;
  std::vector<std::uint32_t>& m_generations;
  std::deque<std::size_t> m_free;
  std::size_t m_live = 0;
};

}  // namespace user
