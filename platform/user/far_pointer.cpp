// Pointers carried in a 32-bit lParam. A token is a tag in the high byte and
// a slot of a ring in the low bits; the ring keeps the latest registrations,
// which covers every message in flight (a SendMessage nests only so deep).
#include <array>
#include <cstdint>

#include "platform/user/user.h"
#include "platform/kernel/machine_context.h"

namespace {

constexpr std::uint32_t kTag = 0x7E000000u;
constexpr std::uint32_t kTagMask = 0xFF000000u;
constexpr std::size_t kSlots = 4096;

struct PointerRing {
  std::array<const void*, kSlots> pointers{};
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
  ring.pointers[slot] = pointer;
  return static_cast<LPARAM>(kTag | static_cast<std::uint32_t>(slot));
}

void* PointerFromLParam(LPARAM lParam) {
  const auto raw = static_cast<std::uint32_t>(lParam);
  if ((raw & kTagMask) != kTag || (raw & ~kTagMask) >= kSlots) {
    return nullptr;
  }
  return const_cast<void*>(Ring().pointers[raw & ~kTagMask]);
}
