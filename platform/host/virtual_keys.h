// The virtual-key codes a host puts into InputEvent::virtualKey: the numbers
// of the window system's VK_ values, named here so the hosts need not reach
// up into USER for them. Letters and digits are their upper-case ASCII codes.
#pragma once

#include <cstdint>

namespace host::vk {

inline constexpr std::uint16_t kBack = 0x08;
inline constexpr std::uint16_t kTab = 0x09;
inline constexpr std::uint16_t kReturn = 0x0D;
inline constexpr std::uint16_t kShift = 0x10;
inline constexpr std::uint16_t kControl = 0x11;
inline constexpr std::uint16_t kMenu = 0x12;  // Alt
inline constexpr std::uint16_t kEscape = 0x1B;
inline constexpr std::uint16_t kSpace = 0x20;
inline constexpr std::uint16_t kPrior = 0x21;  // Page Up
inline constexpr std::uint16_t kNext = 0x22;   // Page Down
inline constexpr std::uint16_t kEnd = 0x23;
inline constexpr std::uint16_t kHome = 0x24;
inline constexpr std::uint16_t kLeft = 0x25;
inline constexpr std::uint16_t kUp = 0x26;
inline constexpr std::uint16_t kRight = 0x27;
inline constexpr std::uint16_t kDown = 0x28;
inline constexpr std::uint16_t kInsert = 0x2D;
inline constexpr std::uint16_t kDelete = 0x2E;
inline constexpr std::uint16_t kDigit0 = 0x30;    // '0'..'9' follow
inline constexpr std::uint16_t kLetterA = 0x41;   // 'A'..'Z' follow
inline constexpr std::uint16_t kSubtract = 0x6D;  // the minus of the numeric pad
inline constexpr std::uint16_t kF1 = 0x70;        // F1..F12 follow
inline constexpr std::uint16_t kHyphen = 0xBD;    // the minus of the main keys

}  // namespace host::vk
