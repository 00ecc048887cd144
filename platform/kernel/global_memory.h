// Global memory blocks behind HGLOBAL handles: GlobalAlloc and its family.
// Blocks never move (the host has no segments to shuffle), so "moveable"
// only means that the program reaches the bytes through GlobalLock.
#pragma once

#include <cstddef>

namespace kernel {

// The largest block handed out: what Windows 3.1 in enhanced mode allowed.
inline constexpr std::size_t kMaxGlobalBlock = std::size_t{16} * 1024 * 1024;

// How many blocks are allocated now (a test's view of leaks).
std::size_t LiveGlobalBlocks();

}  // namespace kernel
