/*
 * Drives coroutines and interval timers frame by frame and checks when they resume and what ends
 * them. A routine runs up to its first co_await inside StartRoutine; after that Scene::Frame moves
 * it on, ahead of LateUpdate, or behind it for an end-of-frame wait. The tests record progress in
 * local vectors and counters, and RunningCount tells how many routines the scene still holds.
 */
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <vector>

namespace shelter {
namespace {

class Host : public Component {};

// Both parameters are references kept in the coroutine frame, so the log and the scene must
// outlive the routine.
Routine Steps(std::vector<std::uint64_t>& log, const Scene& scene) {
  log.push_back(scene.time().frameCount());
  co_await NextFrame();
  log.push_back(scene.time().frameCount());
  co_await WaitForSeconds(0.05f);
  log.push_back(scene.time().frameCount());
}

class RoutineTest : public ::testing::Test {
 protected:
  Application app;
  Scene scene{app};
  Host& host = scene.CreateObject("host").AddComponent<Host>();
};

TEST_F(RoutineTest, StartsAtOnceAndResumesAfterUpdateOnLaterFrames) {
  std::vector<std::uint64_t> log;
  host.StartRoutine(Steps(log, scene));
  EXPECT_EQ(log, (std::vector<std::uint64_t>{0}));
  scene.Frame(0.02f);  // frame 1: next frame reached
  EXPECT_EQ(log, (std::vector<std::uint64_t>{0, 1}));
  scene.Frame(0.02f);  // t = 0.04
  scene.Frame(0.02f);  // t = 0.06 >= 0.02 + 0.05? no: 0.07 needed
  EXPECT_EQ(log.size(), 2u);
  scene.Frame(0.02f);  // t = 0.08
  EXPECT_EQ(log, (std::vector<std::uint64_t>{0, 1, 4}));
  EXPECT_EQ(scene.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, NestedRoutineRunsToTheEndBeforeTheParentGoesOn) {
  std::vector<int> order;
  // A lambda coroutine reads its captures through the closure object, so the closure must still
  // exist at every resume; a temporary one would dangle.
  auto child = [&]() -> Routine {
    order.push_back(2);
    co_await NextFrame();
    order.push_back(3);
  };
  auto parent = [&]() -> Routine {
    order.push_back(1);
    co_await child();
    order.push_back(4);
  };
  host.StartRoutine(parent());
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  // One frame is enough for both: the child's end resumes the parent without a further frame's
  // wait.
  scene.Frame(0.01f);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(RoutineTest, StopsWhenTheHostObjectIsDeactivatedOrDestroyed) {
  int ticks = 0;
  auto forever = [&]() -> Routine {
    for (;;) {
      ++ticks;
      co_await NextFrame();
    }
  };
  host.StartRoutine(forever());
  scene.Frame(0.01f);
  EXPECT_EQ(ticks, 2);
  host.gameObject().SetActive(false);
  scene.Frame(0.01f);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(scene.routines().RunningCount(), 0u);
  // A routine cannot start on an inactive object.
  EXPECT_FALSE(host.StartRoutine(forever()).valid());

  host.gameObject().SetActive(true);
  host.StartRoutine(forever());
  scene.Destroy(host.gameObject());
  scene.Frame(0.01f);
  EXPECT_EQ(scene.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, ConditionsRealTimeAndEndOfFrame) {
  bool flag = false;
  std::vector<const char*> order;
  struct Late : Component {
    std::vector<const char*>* order;
    void LateUpdate() override { order->push_back("late"); }
  };
  // The pointer has no initial value, so it must be set before the first frame calls LateUpdate.
  host.gameObject().AddComponent<Late>().order = &order;
  auto waitFlag = [&]() -> Routine {
    co_await WaitUntil([&] { return flag; });
    order.push_back("flag");
  };
  auto endOfFrame = [&]() -> Routine {
    co_await WaitForEndOfFrame();
    order.push_back("end");
  };
  auto realtime = [&]() -> Routine {
    co_await WaitForSecondsRealtime(0.1f);
    order.push_back("real");
  };
  scene.time().SetTimeScale(0.f);
  host.StartRoutine(waitFlag());
  host.StartRoutine(endOfFrame());
  host.StartRoutine(realtime());
  scene.Frame(0.05f);
  EXPECT_EQ(order, (std::vector<const char*>{"late", "end"}));
  flag = true;
  order.clear();
  scene.Frame(0.06f);  // real time 0.11 even though game time stands still
  EXPECT_EQ(order, (std::vector<const char*>{"flag", "real", "late"}));
}

TEST_F(RoutineTest, StopRoutineAndExceptionsEndOnlyThatRoutine) {
  LogCapture log;
  int a = 0, b = 0;
  // Captures nothing: the counter comes in as a parameter, so one lambda serves two independent
  // routines.
  auto count = [](int& n) -> Routine {
    for (;;) {
      ++n;
      co_await NextFrame();
    }
  };
  auto failing = []() -> Routine {
    co_await NextFrame();
    throw std::runtime_error("routine failed");
  };
  RoutineHandle ha = host.StartRoutine(count(a));
  host.StartRoutine(count(b));
  host.StartRoutine(failing());
  host.StopRoutine(ha);
  scene.Frame(0.01f);
  // The 1 is from the start alone, as ha was stopped before the frame; the routine counting b is
  // the one left running after the other threw.
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Exception: routine failed"));
  EXPECT_EQ(scene.routines().RunningCount(), 1u);
}

TEST(IntervalTimerTest, FirstTickOnePeriodAfterStartThenEveryPeriod) {
  Application app;
  Scene scene(app);
  scene.Frame(1.f);  // the timer starts at t = 1
  int ticks = 0;
  // Ticks fall due at t = 46, 91 and 136, counted from the start and not from zero.
  Subscription s = scene.timers().Interval(45.0, [&] { ++ticks; });
  for (int i = 0; i < 44; ++i) scene.Frame(1.f);
  EXPECT_EQ(ticks, 0);  // t = 45
  scene.Frame(1.f);     // t = 46
  EXPECT_EQ(ticks, 1);
  scene.Frame(100.f);  // a long frame delivers both ticks it passed
  EXPECT_EQ(ticks, 3);
  s.Dispose();
  // This reaches t = 246, past 181 and 226, so an unchanged count shows that Dispose stopped the
  // timer.
  scene.Frame(100.f);
  EXPECT_EQ(ticks, 3);
}

}  // namespace
}  // namespace shelter
