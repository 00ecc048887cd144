// Files of bytes through HFILE handles, global memory and ANSI case mapping.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <iterator>

#include "platform/kernel/global_memory.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/machine_context.h"
#include "platform/kernel/module_registry.h"
#include "testing/files/files.h"
#include "testing/files/temp_machine.h"

namespace kernel {
namespace {

using telra_testing::TempMachine;
using telra_testing::WriteFile;

TEST(DosFile, OpensSeeksReadsAndRefusesStaleHandles) {
  TempMachine machine;
  WriteFile(machine.Program() / "TelraVga.Bmp", "0123456789");
  const HFILE file = _lopen("C:\\TELRA\\TELRAVGA.BMP", OF_READ);
  ASSERT_NE(file, HFILE_ERROR);
  char bytes[8] = {};
  EXPECT_EQ(_llseek(file, 6, 0), 6);
  EXPECT_EQ(_lread(file, bytes, 8), 4u);
  EXPECT_STREQ(bytes, "6789");
  EXPECT_EQ(_lread(file, bytes, 8), 0u);
  EXPECT_EQ(_llseek(file, -3, 2), 7);
  EXPECT_EQ(_llseek(file, -30, 1), HFILE_ERROR);
  EXPECT_EQ(_lclose(file), 0);

  EXPECT_EQ(_lread(file, bytes, 1), static_cast<UINT>(HFILE_ERROR));
  EXPECT_EQ(_llseek(file, 0, 0), HFILE_ERROR);
  EXPECT_EQ(_lclose(file), HFILE_ERROR);
  EXPECT_EQ(_lclose(0), HFILE_ERROR);
}

TEST(DosFile, MissingUnnamableAndNonFiles) {
  TempMachine machine;
  std::filesystem::create_directories(machine.Program() / "SUBDIR");
  EXPECT_EQ(_lopen("NOFILE.BMP", OF_READ), HFILE_ERROR);
  EXPECT_EQ(_lopen("SUBDIR", OF_READ), HFILE_ERROR);
  EXPECT_EQ(_lopen("C:\\TELRA\\?", OF_READ), HFILE_ERROR);
  EXPECT_EQ(_lopen(nullptr, OF_READ), HFILE_ERROR);
  WriteFile(machine.Program() / "A.BMP", "x");
  EXPECT_EQ(_lopen("A.BMP", OF_WRITE), HFILE_ERROR);
}

// The process's open file descriptors.
std::size_t OpenDescriptors() {
  const std::filesystem::directory_iterator descriptors("/proc/self/fd");
  return static_cast<std::size_t>(std::distance(begin(descriptors), end(descriptors)));
}

TEST(MachineReset, ASecondRunHasNoFileBlockOrModuleOfTheFirst) {
  TempMachine machine;
  RegisterBuiltinModule("COMMDLG.DLL", {});
  WriteFile(machine.Program() / "A.BMP", "0123");
  const std::size_t descriptors = OpenDescriptors();
  const HFILE file = _lopen("A.BMP", OF_READ);
  const HGLOBAL block = GlobalAlloc(GHND, 16);
  const HINSTANCE module = LoadLibrary("COMMDLG.DLL");
  ASSERT_NE(file, HFILE_ERROR);
  ASSERT_TRUE(block);
  ASSERT_GE(module.value, HINSTANCE_ERROR);
  ASSERT_EQ(OpenDescriptors(), descriptors + 1);

  TheMachineContext().Reset();
  EXPECT_EQ(OpenDescriptors(), descriptors) << "the file is closed";
  EXPECT_EQ(LiveGlobalBlocks(), 0u);
  EXPECT_EQ(LoadedModuleCount(), 0u);
  char byte = 0;
  EXPECT_EQ(_lread(file, &byte, 1), static_cast<UINT>(HFILE_ERROR));
  EXPECT_EQ(GlobalSize(block), 0u);
  EXPECT_FALSE(LoadedModuleFileName(module));
  // What the second run opens has handles of its own.
  const HFILE fileAgain = _lopen("A.BMP", OF_READ);
  const HGLOBAL blockAgain = GlobalAlloc(GHND, 16);
  const HINSTANCE moduleAgain = LoadLibrary("COMMDLG.DLL");
  EXPECT_NE(fileAgain, file);
  EXPECT_NE(blockAgain, block);
  EXPECT_NE(moduleAgain, module);
  EXPECT_EQ(_lread(file, &byte, 1), static_cast<UINT>(HFILE_ERROR));
  EXPECT_EQ(GlobalSize(block), 0u);
  _lclose(fileAgain);
  GlobalFree(blockAgain);
  FreeLibrary(moduleAgain);
}

TEST(GlobalMemory, LocksCountsAndStaleHandles) {
  const std::size_t live = LiveGlobalBlocks();
  const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 40000);
  ASSERT_TRUE(block);
  EXPECT_EQ(GlobalSize(block), 40000u);
  auto* bytes = static_cast<std::uint8_t*>(GlobalLock(block));
  ASSERT_NE(bytes, nullptr);
  EXPECT_EQ(bytes[0], 0);
  EXPECT_EQ(bytes[39999], 0);
  EXPECT_EQ(GlobalLock(block), bytes);
  EXPECT_TRUE(GlobalUnlock(block));
  EXPECT_EQ(GlobalFree(block), block) << "still locked";
  EXPECT_FALSE(GlobalUnlock(block));
  EXPECT_FALSE(GlobalUnlock(block));
  EXPECT_EQ(GlobalFree(block), HGLOBAL{});
  EXPECT_EQ(LiveGlobalBlocks(), live);

  EXPECT_EQ(GlobalLock(block), nullptr);
  EXPECT_EQ(GlobalSize(block), 0u);
  EXPECT_EQ(GlobalFree(block), block);
  EXPECT_EQ(GlobalLock(HGLOBAL{}), nullptr);
  EXPECT_FALSE(GlobalAlloc(GHND, 0));
  EXPECT_FALSE(GlobalAlloc(GHND, 0xFFFFFFFFu)) << "a 4 GB request from a bad bitmap header";
  EXPECT_GE(GlobalCompact(0xFFFFFFFFu), 1024u * 1024u);
}

TEST(AnsiCase, StringsAndSingleCharacters) {
  char text[] = "abc \xE9\xE0\xFE\xF7\xFF\xDF\x9A z";
  EXPECT_EQ(AnsiUpper(text), text);
  EXPECT_STREQ(text, "ABC \xC9\xC0\xDE\xF7\xFF\xDF\x9A Z");
  EXPECT_STREQ(AnsiLower(text), "abc \xE9\xE0\xFE\xF7\xFF\xDF\x9A z");

  const auto upper = [](unsigned char c) {
    return static_cast<unsigned char>(reinterpret_cast<std::uintptr_t>(
        AnsiUpper(reinterpret_cast<LPSTR>(static_cast<std::uintptr_t>(c)))));
  };
  EXPECT_EQ(upper('q'), 'Q');
  EXPECT_EQ(upper(0xE4), 0xC4);
  EXPECT_EQ(upper(0xFF), 0xFF);
  EXPECT_EQ(upper('1'), '1');

  char buffer[] = {'a', '\0', 'b'};
  EXPECT_EQ(AnsiUpperBuff(buffer, 3), 3u);
  EXPECT_EQ(buffer[2], 'B');
}

}  // namespace
}  // namespace kernel
