/*
 * Checks a stack of behaviours in which only the top one is active for a shared target. Each
 * behaviour writes its start and end calls into that target, so a test compares one ordered list
 * to see both which calls happened and in what sequence. Several tests clear the list after
 * setting up, which leaves only the calls of the step under test.
 */
#include "engine/core/Log.h"
#include "game/core/SingleBehaviourStack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace shelter::game {
namespace {

struct Target {
  std::vector<std::string> calls;
};

struct Named : ISingleBehaviour<Target*> {
  explicit Named(std::string n) : name(std::move(n)) {}
  void OnStart(Target* t) override { t->calls.push_back(name + ".OnStart"); }
  void OnEnd(Target* t) override { t->calls.push_back(name + ".OnEnd"); }
  std::string name;
};

using Calls = std::vector<std::string>;

TEST(SingleBehaviourStackTest, OnlyTheTopRunsAndHandOverEndsBeforeStarting) {
  Target t;
  SingleBehaviourStack<Target*> stack(&t);
  Named a("A"), b("B");
  stack.Add(&a);
  EXPECT_EQ(t.calls, (Calls{"A.OnStart"}));
  stack.Add(&b);
  stack.Remove(&b);
  // Adding B ends A before starting B, and removing B ends it before A starts again. A is
  // therefore started twice without ever being removed.
  EXPECT_EQ(t.calls, (Calls{"A.OnStart", "A.OnEnd", "B.OnStart", "B.OnEnd", "A.OnStart"}));
  t.calls.clear();
  stack.Remove(&a);
  EXPECT_EQ(t.calls, (Calls{"A.OnEnd"}));
  EXPECT_EQ(stack.Top(), nullptr);
}

TEST(SingleBehaviourStackTest, RemovingBelowTheTopIsSilent) {
  Target t;
  SingleBehaviourStack<Target*> stack(&t);
  Named a("A"), b("B");
  stack.Add(&a);
  stack.Add(&b);
  t.calls.clear();
  stack.Remove(&a);
  // A was already ended when B covered it, so a second OnEnd here would be unbalanced.
  EXPECT_TRUE(t.calls.empty());
  EXPECT_EQ(stack.Top(), &b);
}

TEST(SingleBehaviourStackTest, UnknownBehaviourLogsNooAndChangesNothing) {
  LogCapture log;
  Target t;
  SingleBehaviourStack<Target*> stack(&t);
  Named a("A"), stranger("S");
  stack.Add(&a);
  stack.Remove(&stranger);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "noo"));
  EXPECT_EQ(stack.Behaviours().size(), 1u);
  EXPECT_EQ(t.calls, (Calls{"A.OnStart"}));
}

TEST(SingleBehaviourStackTest, ADuplicateEntryIsRemovedLowestFirst) {
  Target t;
  SingleBehaviourStack<Target*> stack(&t);
  Named a("A"), b("B");
  stack.Add(&a);
  stack.Add(&b);
  stack.Add(&a);  // a second entry on top
  t.calls.clear();
  // The entries are A, B, A from the bottom up. Removal searches from the bottom, leaving B, A
  // with the top still running.
  stack.Remove(&a);  // the lower entry goes, silently
  EXPECT_TRUE(t.calls.empty());
  EXPECT_EQ(stack.Behaviours().size(), 2u);
  EXPECT_EQ(stack.Top(), &a);
  stack.Remove(&a);
  // The remaining A is now the top entry, so this removal does hand over to B.
  EXPECT_EQ(t.calls, (Calls{"A.OnEnd", "B.OnStart"}));
}

}  // namespace
}  // namespace shelter::game
