// The block table behind GlobalAlloc, GlobalLock, GlobalUnlock, GlobalFree,
// GlobalSize and GlobalCompact. Handles are never reused, so a freed one
// stays refused; the table is part of the machine's run, so its reset frees
// what is left.
#include "platform/kernel/global_memory.h"

#include <map>
#include <memory>
#include <new>

#include "platform/kernel/kernel.h"
#include "platform/kernel/machine_context.h"

namespace {

struct Block {
  std::unique_ptr<std::byte[]> bytes;
  DWORD size = 0;
  int locks = 0;
};

struct NextHandle {
  DWORD value = 0x0206;  // an even, selector-like number
};

struct BlockTable {
  std::map<DWORD, Block> blocks;
  // Goes on across the machine's resets.
  DWORD& next = kernel::TheMachineContext().Lasting<NextHandle, BlockTable>().value;
};

BlockTable& Table() { return kernel::MachineState<BlockTable>(); }

Block* Find(HGLOBAL memory) {
  const auto it = Table().blocks.find(memory.value);
  return it == Table().blocks.end() ? nullptr : &it->second;
}

}  // namespace

namespace kernel {
std::size_t LiveGlobalBlocks() { return Table().blocks.size(); }
}  // namespace kernel

// Every block starts zeroed, GMEM_ZEROINIT or not: a program that forgets
// the flag behaves the same on every run.
HGLOBAL GlobalAlloc([[maybe_unused]] UINT flags, DWORD bytes) {
  if (bytes == 0 || bytes > kernel::kMaxGlobalBlock) return HGLOBAL{};
  Block block;
  try {
    block.bytes = std::make_unique<std::byte[]>(bytes);
  } catch (const std::bad_alloc&) {
    return HGLOBAL{};
  }
  block.size = bytes;
  BlockTable& table = Table();
  const DWORD handle = table.next;
  table.next += 8;
  table.blocks.emplace(handle, std::move(block));
  return HGLOBAL(handle);
}

void* GlobalLock(HGLOBAL memory) {
  Block* block = Find(memory);
  if (block == nullptr) return nullptr;
  ++block->locks;
  return block->bytes.get();
}

BOOL GlobalUnlock(HGLOBAL memory) {
  Block* block = Find(memory);
  if (block == nullptr || block->locks == 0) return FALSE;
  return --block->locks > 0 ? TRUE : FALSE;
}

HGLOBAL GlobalFree(HGLOBAL memory) {
  Block* block = Find(memory);
  // A locked block is in use: refuse, as Windows asks programs not to do it.
  if (block == nullptr || block->locks > 0) return memory;
  Table().blocks.erase(memory.value);
  return HGLOBAL{};
}

DWORD GlobalSize(HGLOBAL memory) {
  const Block* block = Find(memory);
  return block == nullptr ? 0 : block->size;
}

DWORD GlobalCompact([[maybe_unused]] DWORD minFree) {
  return static_cast<DWORD>(kernel::kMaxGlobalBlock);
}
