// The tests' own support: a temporary directory that goes with its
// contents and fails loudly when it cannot be made, and the machine's steps,
// which run in order while a loop waits and stop a loop that waits after
// the last one instead of letting it hang.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/user/user.h"
#include "testing/files/files.h"
#include "testing/files/temp_directory.h"
#include "testing/machine.h"

namespace telra_testing {
namespace {

TEST(TempDirectory, IsRemovedWithWhatItHolds) {
  std::filesystem::path path;
  {
    const TempDirectory directory("telra-testing");
    path = directory.Path();
    ASSERT_TRUE(std::filesystem::is_directory(path));
    WriteFile(path / "deep" / "file.txt", "bytes");
    EXPECT_EQ(ReadFile(path / "deep" / "file.txt"), "bytes");
  }
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(TempDirectory, ThatCannotBeMadeThrowsNamingThePathAndTheError) {
  try {
    const TempDirectory directory("telra-no-such-folder/inner");
    FAIL() << "made " << directory.Path();
  } catch (const std::runtime_error& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("/telra-no-such-folder/inner-"), std::string::npos) << message;
    EXPECT_NE(message.find("No such file or directory"), std::string::npos) << message;
  }
}

TEST(MachineSteps, RunInOrderWhileALoopWaitsAndWaitsLetTimePass) {
  Machine machine;
  const std::uint32_t start = machine.Now();
  std::vector<std::uint32_t> seen;
  machine.Then([&] { seen.push_back(machine.Now()); });
  machine.Wait(500);
  machine.Then([&] {
    seen.push_back(machine.Now());
    PostQuitMessage(0);
  });
  MSG message;
  while (GetMessage(&message, HWND(), 0, 0)) DispatchMessage(&message);
  EXPECT_EQ(seen, (std::vector<std::uint32_t>{start, start + 500}));
  EXPECT_TRUE(machine.Finished());
}

TEST(MachineSteps, ALoopThatWaitsAfterTheLastStepThrows) {
  Machine machine;
  bool ran = false;
  machine.Then([&] { ran = true; });
  MSG message;
  EXPECT_THROW(GetMessage(&message, HWND(), 0, 0), std::runtime_error);
  EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace telra_testing
