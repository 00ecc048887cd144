// Pointers carried in a 32-bit lParam. A token is a tag in the high byte,
// then the generation of its slot, then a slot of a ring in the low bits;
// the ring keeps the latest registrations, which covers every message in
// flight (a SendMessage nests only so deep). Each registration into a slot
// gives it a new generation, so a token whose slot has been used again
// finds nothing rather than another message's pointer, as a stale handle
// does. The generation wraps after 4096 uses of one slot (16M tokens).
#include <array>
#include <cstdint>

#include "platform/kernel/machine_context.h"
#include "platform/user/user.h"

namespace {

constexpr std::uint32_t kTag = 0x7E000000u;
constexpr std::uint32_t kTagMask = 0xFF000000u;
constexpr unsigned kSlotBits = 12;
constexpr std::size_t kSlots = std::size_t{1} << kSlotBits;
constexpr std::uint32_t kSlotMask = kSlots - 1;
constexpr std::uint32_t kGenerationMask = ~kTagMask & ~kSlotMask;

struct PointerSlot {
  const void* pointer = nullptr;
  std::uint32_t generation = 0;  // kept shifted into its place in the token
};

struct PointerRing {
  std::array<PointerSlot, kSlots> slots{};
  std::size_t next = 0;
};

PointerRing& Ring() { return kernel::MachineState<PointerRing>(); }

}  // namespace

LPARAM LParamFromPointer(const void* pointer) {
  if (pointer == nullptr) {
    return 0;
  }
  PointerRing& ring = Ring();
  const std::size_t slot = ring.next;
  ring.next = (ring.next + 1) % kSlots;
  PointerSlot& entry = ring.slots[slot];
  entry.pointer = pointer;
  entry.generation = (entry.generation + kSlots) & kGenerationMask;
  return static_cast<LPARAM>(kTag | entry.generation | static_cast<std::uint32_t>(slot));
}

void* PointerFromLParam(LPARAM lParam) {
  const auto raw = static_cast<std::uint32_t>(lParam);
  if ((raw & kTagMask) != kTag) {
    return nullptr;
  }
  const PointerSlot& entry = Ring().slots[raw & kSlotMask];
  if (entry.generation != (raw & kGenerationMask)) {
    return nullptr;
  }
  return const_cast<void*>(entry.pointer);
}
