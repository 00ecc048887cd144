// The machine context: one state per type and tag, made on first use and
// destroyed newest first by Reset, and the lasting values that Reset leaves.
#include "platform/kernel/machine_context.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kernel {
namespace {

std::vector<std::string>* g_destroyed = nullptr;

struct First {
  int value = 0;
  ~First() { g_destroyed->push_back("first"); }
};
struct Second {
  ~Second() { g_destroyed->push_back("second"); }
};
struct TagA;
struct TagB;

TEST(MachineContext, KeepsOneStatePerTypeAndTagUntilReset) {
  std::vector<std::string> destroyed;
  g_destroyed = &destroyed;
  MachineContext context;
  context.Get<First>().value = 7;
  context.Get<Second>();
  EXPECT_EQ(context.Get<First>().value, 7);

  context.Get<int, TagA>() = 1;
  context.Get<int, TagB>() = 2;
  EXPECT_EQ((context.Get<int, TagA>()), 1);
  EXPECT_EQ((context.Get<int, TagB>()), 2);

  context.Reset();
  EXPECT_EQ(destroyed, (std::vector<std::string>{"second", "first"}));
  EXPECT_EQ(context.Get<First>().value, 0);
  EXPECT_EQ((context.Get<int, TagA>()), 0);
  destroyed.clear();
}

TEST(MachineContext, LastingValuesOutliveResetAndTheRunsStates) {
  std::vector<std::string> destroyed;
  g_destroyed = &destroyed;
  {
    MachineContext context;
    context.Lasting<First>().value = 3;
    context.Get<First>().value = 4;
    context.Reset();
    EXPECT_EQ(destroyed, std::vector<std::string>{"first"});
    EXPECT_EQ(context.Lasting<First>().value, 3);
    EXPECT_EQ(context.Get<First>().value, 0) << "the run's state and the lasting one are apart";
    context.Get<Second>();
  }
  // The run's states go first: they may use the lasting values as they go.
  EXPECT_EQ(destroyed, (std::vector<std::string>{"first", "second", "first", "first"}));
}

}  // namespace
}  // namespace kernel
