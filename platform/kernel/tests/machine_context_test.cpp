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

TEST(MachineContext, TwoContextsAndEveryResetKeepTheirStatesApart) {
  MachineContext first;
  MachineContext second;
  first.Get<int, TagA>() = 1;
  second.Get<int, TagA>() = 2;
  EXPECT_EQ((first.Get<int, TagA>()), 1);
  EXPECT_EQ((second.Get<int, TagA>()), 2);
  EXPECT_EQ((first.Get<int, TagA>()), 1);
  first.Reset();
  EXPECT_EQ((first.Get<int, TagA>()), 0);
  EXPECT_EQ((second.Get<int, TagA>()), 2);
}

// A state whose destructor asks for one destroyed before it is given a new
// one, not the one gone.
MachineContext* g_resetting = nullptr;
int g_olderSeen = 0;
struct Older {
  int value = 0;
};
struct AsksWhenDestroyed {
  ~AsksWhenDestroyed() { g_olderSeen = ++g_resetting->Get<Older>().value; }
};
struct Newer {
  int value = 5;
};
struct AsksForNewer {
  ~AsksForNewer() { EXPECT_EQ(g_resetting->Get<Newer>().value, 5); }
};

TEST(MachineContext, ADestructorDuringResetFindsLiveStatesOnly) {
  MachineContext context;
  g_resetting = &context;
  context.Get<AsksForNewer>();
  context.Get<Older>().value = 3;
  context.Get<AsksWhenDestroyed>();
  context.Get<Newer>().value = 9;
  // Newest first: Newer, AsksWhenDestroyed (Older still lives: 4), Older,
  // then AsksForNewer, which finds a fresh Newer.
  context.Reset();
  EXPECT_EQ(g_olderSeen, 4);
  context.Reset();
  g_resetting = nullptr;
}

}  // namespace
}  // namespace kernel
