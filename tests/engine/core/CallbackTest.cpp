#include "engine/core/Callback.h"
#include "engine/core/MessageBroker.h"

#include <gtest/gtest.h>

#include <vector>

namespace shelter {
namespace {

struct Listener {
  std::vector<int>* calls;
  int id;
  void On(int v) { calls->push_back(id * 100 + v); }
};

TEST(MulticastTest, AddedTwiceCalledTwiceAndRemoveTakesTheLastOccurrence) {
  std::vector<int> calls;
  Listener a{&calls, 1}, b{&calls, 2};
  Multicast<int> m;
  EXPECT_FALSE(m.HasListeners());
  m.Invoke(0);  // no listeners: nothing happens
  m.Add(&a, &Listener::On);
  m.Add(&b, &Listener::On);
  m.Add(&a, &Listener::On);
  m.Invoke(5);
  EXPECT_EQ(calls, (std::vector<int>{105, 205, 105}));

  calls.clear();
  EXPECT_TRUE(m.Remove(&a, &Listener::On));
  m.Invoke(1);
  EXPECT_EQ(calls, (std::vector<int>{101, 201}));  // the last added occurrence went
  EXPECT_TRUE(m.Remove(&a, &Listener::On));
  EXPECT_FALSE(m.Remove(&a, &Listener::On));
  EXPECT_EQ(m.Count(), 1u);
}

TEST(MulticastTest, ARaiseRunsTheListAsItWasWhenItBegan) {
  Multicast<> m;
  std::vector<int> calls;
  const auto keyA = CallbackKey::Tag(nullptr, 1);
  const auto keyB = CallbackKey::Tag(nullptr, 2);
  const auto keyC = CallbackKey::Tag(nullptr, 3);
  m.Add(keyA, [&] {
    calls.push_back(1);
    m.Remove(keyB);                                // removed during the raise: still called now
    m.Add(keyC, [&] { calls.push_back(3); });      // added during the raise: not called now
  });
  m.Add(keyB, [&] { calls.push_back(2); });
  m.Invoke();
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  calls.clear();
  m.Remove(keyA);
  m.Invoke();
  EXPECT_EQ(calls, (std::vector<int>{3}));
}

TEST(MulticastTest, NestedRaiseSeesRemovalsMadeBeforeIt) {
  Multicast<int> m;
  std::vector<int> calls;
  const auto keyA = CallbackKey::Tag(nullptr, 1);
  const auto keyB = CallbackKey::Tag(nullptr, 2);
  m.Add(keyA, [&](int depth) {
    calls.push_back(10 + depth);
    if (depth == 0) {
      m.Remove(keyB);
      m.Invoke(1);  // B is gone for the nested raise, but the outer one still calls it
    }
  });
  m.Add(keyB, [&](int depth) { calls.push_back(20 + depth); });
  m.Invoke(0);
  EXPECT_EQ(calls, (std::vector<int>{10, 11, 20}));
}

struct Ping {
  int value;
};
struct Pong {};

TEST(MessageBrokerTest, PublishIsSynchronousTypedAndEndsWithTheSubscription) {
  MessageBroker broker;
  std::vector<int> seen;
  {
    Subscription first = broker.Subscribe<Ping>([&](const Ping& p) { seen.push_back(p.value); });
    Subscription second = broker.Subscribe<Ping>([&](const Ping& p) { seen.push_back(p.value * 10); });
    int pongs = 0;
    Subscription third = broker.Subscribe<Pong>([&](const Pong&) { ++pongs; });
    broker.Publish(Ping{1});
    EXPECT_EQ(seen, (std::vector<int>{1, 10}));
    EXPECT_EQ(pongs, 0);
    second.Dispose();
    broker.Publish(Ping{2});
    EXPECT_EQ(seen, (std::vector<int>{1, 10, 2}));
  }
  broker.Publish(Ping{3});
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(broker.ReceiverCount<Ping>(), 0u);
}

TEST(MessageBrokerTest, SubscriptionOutlivingTheBrokerEndsQuietly) {
  Subscription s;
  {
    MessageBroker broker;
    s = broker.Subscribe<Ping>([](const Ping&) {});
  }
  s.Dispose();
  EXPECT_FALSE(s.Active());
}

TEST(SubscriptionSetTest, DisposeEndsAllAndLaterAdditionsEndAtOnce) {
  MessageBroker broker;
  int calls = 0;
  SubscriptionSet set;
  set.Add(broker.Subscribe<Pong>([&](const Pong&) { ++calls; }));
  set.Add(broker.Subscribe<Pong>([&](const Pong&) { ++calls; }));
  broker.Publish(Pong{});
  EXPECT_EQ(calls, 2);
  set.Dispose();
  set.Add(broker.Subscribe<Pong>([&](const Pong&) { ++calls; }));
  broker.Publish(Pong{});
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace shelter
