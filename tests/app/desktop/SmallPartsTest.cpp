// The desktop's small parts that need no display: input translation, the joystick, the
// frame clock, the rumble mapping and the PNG writer.
#include "app/desktop/FrameClock.h"
#include "app/desktop/InputFeeder.h"
#include "app/desktop/JoystickOverlay.h"
#include "app/desktop/Screenshot.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/haptics/RumbleDevice.h"
#include "engine/input/InputState.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>
#include <vector>
#include <unistd.h>

namespace shelter::app {
namespace {

// Members are built in order: the scene needs the application, input refers into the scene, and
// the feeder's first callback counts full-screen toggles here. Tests call BeginFrame between
// feeding an event and checking input state.
class Feeder : public ::testing::Test {
 protected:
  // The zeroed event leaves which at 0, so it counts as a real mouse and not as one copied from a
  // touch.
  SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  SDL_Event Window(Uint8 event, int a = 0, int b = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    e.window.data1 = a;
    e.window.data2 = b;
    return e;
  }
  SDL_Event KeyEvent(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    return e;
  }

  Application app;
  Scene scene{app};
  InputState& input = scene.System<InputState>();
  int fullscreenToggles = 0;
  InputFeeder feeder{{[this] { ++fullscreenToggles; }, {}}};
};

TEST_F(Feeder, LeftButtonIsThePrimaryPointerInEngineCoordinates) {
  app.screenSize = {1280.f, 720.f};
  EXPECT_TRUE(feeder.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 20), app, input));
  input.BeginFrame();
  EXPECT_TRUE(input.GetMouseButtonDown());
  // SDL counts y down from the top and the engine up from the bottom, so 20 in a window 720 high
  // becomes 720 - 20 = 700.
  EXPECT_EQ(input.mousePosition(), glm::vec2(100.f, 700.f));
  feeder.Handle(Mouse(SDL_MOUSEBUTTONUP, 120, 20), app, input);
  input.BeginFrame();
  EXPECT_TRUE(input.GetMouseButtonUp());
}

TEST_F(Feeder, ClicksCopiedFromFingersAreIgnored) {
  SDL_Event e = Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
  // SDL marks the mouse events it makes from touches with this id. Taking them as clicks would
  // report one finger twice, as finger events are handled too.
  e.button.which = SDL_TOUCH_MOUSEID;
  feeder.Handle(e, app, input);
  input.BeginFrame();
  EXPECT_FALSE(input.GetMouseButton());
}

TEST_F(Feeder, FirstFingerDrivesThePointer) {
  app.screenSize = {1000.f, 500.f};
  SDL_Event down{};
  down.type = SDL_FINGERDOWN;
  down.tfinger.fingerId = 7;
  // Finger positions are fractions of the window: 0.5 * 1000 gives x = 500, and y is turned over
  // to (1 - 0.25) * 500 = 375.
  down.tfinger.x = 0.5f;
  down.tfinger.y = 0.25f;
  feeder.Handle(down, app, input);
  SDL_Event second = down;
  second.tfinger.fingerId = 8;
  // A pointer that followed the latest finger would end at x = 900; the second one only adds to
  // the touch count.
  second.tfinger.x = 0.9f;
  feeder.Handle(second, app, input);
  input.BeginFrame();
  EXPECT_TRUE(input.GetMouseButton());
  EXPECT_EQ(input.mousePosition(), glm::vec2(500.f, 375.f));
  EXPECT_EQ(input.touchCount(), 2);
}

TEST_F(Feeder, WindowEventsReachTheApplication) {
  feeder.Handle(Window(SDL_WINDOWEVENT_FOCUS_LOST), app, input);
  EXPECT_FALSE(app.focused());
  feeder.Handle(Window(SDL_WINDOWEVENT_FOCUS_GAINED), app, input);
  EXPECT_TRUE(app.focused());
  feeder.Handle(Window(SDL_WINDOWEVENT_SIZE_CHANGED, 800, 600), app, input);
  EXPECT_EQ(app.screenSize, glm::vec2(800.f, 600.f));
  // Closing the window and quitting both make Handle return false, unlike an ordinary click, which
  // returns true.
  EXPECT_FALSE(feeder.Handle(Window(SDL_WINDOWEVENT_CLOSE), app, input));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_FALSE(feeder.Handle(quit, app, input));
}

TEST_F(Feeder, ArrowKeysAndF11) {
  feeder.Handle(KeyEvent(SDL_KEYDOWN, SDLK_RIGHT), app, input);
  input.BeginFrame();
  EXPECT_TRUE(input.GetKey(Key::Right));
  feeder.Handle(KeyEvent(SDL_KEYUP, SDLK_RIGHT), app, input);
  input.BeginFrame();
  EXPECT_FALSE(input.GetKey(Key::Right));
  feeder.Handle(KeyEvent(SDL_KEYDOWN, SDLK_F11), app, input);
  feeder.Handle(KeyEvent(SDL_KEYUP, SDLK_F11), app, input);
  EXPECT_EQ(fullscreenToggles, 1);
}

TEST(Joystick, RingAtThePressPointKnobClampedTowardsThePointer) {
  Application app;
  Scene scene(app);
  InputState& input = scene.System<InputState>();
  JoystickOverlay joystick;
  input.SetPointer(true, {400.f, 300.f});
  input.BeginFrame();
  joystick.Update(input, nullptr);
  EXPECT_FALSE(joystick.visible());  // no drag yet: maybe a tap
  // The drag goes 300 to the right, but the knob stops kRadius from the ring's centre, which stays
  // where the press began.
  input.MovePointer({700.f, 300.f});
  input.BeginFrame();
  joystick.Update(input, nullptr);
  ASSERT_TRUE(joystick.visible());
  EXPECT_EQ(joystick.centre(), glm::vec2(400.f, 300.f));
  EXPECT_NEAR(joystick.knob().x, 400.f + JoystickOverlay::kRadius, 1e-3f);
  EXPECT_NEAR(joystick.knob().y, 300.f, 1e-3f);
  input.SetPointer(false, {700.f, 300.f});
  input.BeginFrame();
  joystick.Update(input, nullptr);
  EXPECT_FALSE(joystick.visible());
}

TEST(FrameClockTest, ElapsedTimeIsClamped) {
  EXPECT_FLOAT_EQ(FrameClock::Clamp(0.016), 0.016f);
  EXPECT_FLOAT_EQ(FrameClock::Clamp(3.0), FrameClock::kMaxFrameTime);
  EXPECT_FLOAT_EQ(FrameClock::Clamp(-1.0), 0.f);
}

TEST(FrameClockTest, SleepsAllButTheLastFractionOfAMillisecond) {
  // A 60 Hz frame with 15 ms left sleeps all but the spin window; once the rest fits in
  // the window (or the frame is over) it no longer sleeps.
  EXPECT_DOUBLE_EQ(FrameClock::SleepTime(0.015), 0.015 - FrameClock::kSpinWindow);
  EXPECT_DOUBLE_EQ(FrameClock::SleepTime(FrameClock::kSpinWindow), 0.0);
  EXPECT_DOUBLE_EQ(FrameClock::SleepTime(-0.001), 0.0);
  EXPECT_LT(FrameClock::kSpinWindow, 0.001);

  // A real wait at 100 frames a second takes the frame's time, give or take the clamp.
  FrameClock clock;
  // The first tick sets the starting point and the second is measured. The bound lies just under
  // the 10 ms frame to leave room for rounding; there is no upper one, since a busy machine may
  // wake late.
  clock.Tick(100, false);
  const float waited = clock.Tick(100, false);
  EXPECT_GE(waited, 0.0099f);
}

// Keeps each pulse in order so that tests can read what the device sent. It starts unplugged, yet
// Rumble reports success even then, so an empty list shows that the device held the pulse back
// itself.
class FakeMotor final : public RumbleDevice::Motor {
 public:
  bool connected() const override { return plugged; }
  bool Rumble(const RumbleDevice::Pulse& pulse) override {
    pulses.push_back(pulse);
    return true;
  }
  bool plugged = false;
  std::vector<RumbleDevice::Pulse> pulses;
};

TEST(Rumble, NoControllerNoSupportNothingPlayed) {
  FakeMotor motor;
  RumbleDevice device(motor);
  EXPECT_FALSE(device.IsSupported());
  device.Play(HapticKind::HeavyImpact, {});
  EXPECT_TRUE(motor.pulses.empty());
}

TEST(Rumble, KindsBecomePulsesAndStopSilences) {
  FakeMotor motor;
  motor.plugged = true;
  RumbleDevice device(motor);
  EXPECT_TRUE(device.IsSupported());
  device.Play(HapticKind::LightImpact, {});
  device.Play(HapticKind::HeavyImpact, {});
  device.Play(HapticKind::None, {});
  ASSERT_EQ(motor.pulses.size(), 2u);
  EXPECT_LT(motor.pulses[0].low, motor.pulses[1].low);  // heavier on the big motor
  EXPECT_GT(motor.pulses[0].milliseconds, 0u);
  // Stopping is itself a pulse, of zero length, so it shows up as a third entry.
  device.StopAll();
  ASSERT_EQ(motor.pulses.size(), 3u);
  EXPECT_EQ(motor.pulses[2].milliseconds, 0u);
  // The loop relies on None being the last enumerator; a kind added after it would go unchecked.
  for (int k = 0; k < static_cast<int>(HapticKind::None); ++k)
    EXPECT_GT(RumbleDevice::PulseFor(static_cast<HapticKind>(k)).milliseconds, 0u) << k;
}

TEST(ScreenshotTest, RowsAreFlippedToTopFirst) {
  // Two rows as GL reads them: the bottom one red, the top one blue.
  const std::vector<std::uint8_t> rgba = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255};
  const std::string path = (std::filesystem::temp_directory_path() / ("shelter_flip_test_" + std::to_string(::getpid()) + ".png")).string();
  ASSERT_TRUE(Screenshot::WritePng(path, {2, 2}, rgba));
  int w = 0;
  int h = 0;
  int n = 0;
  // Four channels are forced, so a row of two pixels takes 8 bytes: index 2 is the blue of the
  // first row and index 8 the red of the second.
  unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &n, 4);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(w, 2);
  EXPECT_EQ(h, 2);
  EXPECT_EQ(pixels[2], 255);  // first stored row is the top: blue
  EXPECT_EQ(pixels[8], 255);  // second is the bottom: red
  stbi_image_free(pixels);
  std::filesystem::remove(path);
  // A 4 by 4 image needs 64 bytes and the buffer holds 16, so the writer refuses it.
  EXPECT_FALSE(Screenshot::WritePng(path, {4, 4}, rgba));  // too few pixels
}

}  // namespace
}  // namespace shelter::app
