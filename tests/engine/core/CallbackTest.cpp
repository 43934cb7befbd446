#include "engine/core/Callback.h"
#include "engine/core/MessageBroker.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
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

// A callback whose captures are `padding` bytes bigger than a token and a pointer: small
// ones live in the list's entries, big ones on the heap; both must behave alike.
template <std::size_t padding>
struct Counted {
  std::shared_ptr<int> token;
  [[no_unique_address]] std::array<char, padding> bulk{};
  std::vector<int>* calls;
  int id;
  void operator()() const { calls->push_back(id); }
};

template <class T>
class MulticastStorageTest : public ::testing::Test {};
using Paddings = ::testing::Types<std::integral_constant<std::size_t, 0>, std::integral_constant<std::size_t, 64>>;
TYPED_TEST_SUITE(MulticastStorageTest, Paddings);

TYPED_TEST(MulticastStorageTest, CapturesLiveExactlyAsLongAsTheirEntries) {
  using Callback = Counted<TypeParam::value>;
  std::vector<int> calls;
  auto token = std::make_shared<int>(0);
  {
    Multicast<> m;
    const auto keyA = CallbackKey::Tag(nullptr, 1);
    const auto keyB = CallbackKey::Tag(nullptr, 2);
    m.Add(keyA, Callback{token, {}, &calls, 1});
    m.Add(keyB, Callback{token, {}, &calls, 2});
    EXPECT_EQ(token.use_count(), 3);
    // Removed during a raise: still called by it and kept until it ends. The remover goes
    // with it, while it runs.
    const auto keyC = CallbackKey::Tag(nullptr, 3);
    m.Add(keyC, [&] {
      m.Remove(keyB);
      m.Remove(keyC);
      EXPECT_EQ(token.use_count(), 3);
    });
    m.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));  // B was removed after it ran
    EXPECT_EQ(token.use_count(), 2);
    calls.clear();
    m.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1}));
    m.Remove(keyA);
    EXPECT_EQ(token.use_count(), 1);
    m.Add(keyA, Callback{token, {}, &calls, 1});
  }
  EXPECT_EQ(token.use_count(), 1);  // the list took its callbacks with it
}

TYPED_TEST(MulticastStorageTest, ACallbackAddingManyDuringItsCallKeepsItsOwnState) {
  // Mutable state read after the additions: had the list moved the running callback while
  // growing, it would read freed memory (AddressSanitizer) or lose its count.
  Multicast<int> m;
  std::vector<int> calls;
  struct Adder {
    Multicast<int>* list;
    std::vector<int>* calls;
    [[no_unique_address]] std::array<char, TypeParam::value> bulk{};
    int runs = 0;
    void operator()(int v) {
      ++runs;
      for (int i = 0; i < 40; ++i)
        list->Add(CallbackKey::Tag(nullptr, static_cast<std::uintptr_t>(100 + i)), [c = calls, i](int) { c->push_back(i); });
      calls->push_back(-runs - v);
    }
  };
  m.Add(CallbackKey::Tag(nullptr, 1), Adder{&m, &calls});
  m.Invoke(0);
  EXPECT_EQ(calls, (std::vector<int>{-1}));  // the forty wait for the next raise
  EXPECT_EQ(m.Count(), 41u);
  calls.clear();
  m.Invoke(0);
  ASSERT_EQ(calls.size(), 41u);
  EXPECT_EQ(calls[0], -2);  // its count carried over
  for (int i = 0; i < 40; ++i) EXPECT_EQ(calls[static_cast<std::size_t>(i) + 1], i);
}

TEST(MulticastTest, RemovingDuringANestedRaiseThatGrewTheListKeepsTheOrder) {
  Multicast<int> m;
  std::vector<int> calls;
  for (int i = 0; i < 3; ++i)
    m.Add(CallbackKey::Tag(nullptr, static_cast<std::uintptr_t>(i)), [&calls, i](int) { calls.push_back(i); });
  m.Add(CallbackKey::Tag(nullptr, 9), [&](int depth) {
    if (depth > 0) return;
    for (int i = 10; i < 20; ++i)
      m.Add(CallbackKey::Tag(nullptr, static_cast<std::uintptr_t>(i)), [&calls, i](int) { calls.push_back(i); });
    m.Remove(CallbackKey::Tag(nullptr, 1));
    m.Remove(CallbackKey::Tag(nullptr, 12));
    m.Invoke(1);  // sees the additions and removals made before it
  });
  m.Invoke(0);
  EXPECT_EQ(calls, (std::vector<int>{0, 1, 2, 0, 2, 10, 11, 13, 14, 15, 16, 17, 18, 19}));
  calls.clear();
  m.Invoke(1);
  EXPECT_EQ(calls, (std::vector<int>{0, 2, 10, 11, 13, 14, 15, 16, 17, 18, 19}));
  EXPECT_EQ(m.Count(), 12u);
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
