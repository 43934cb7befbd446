/*
 * Drives the UI event system over real canvases and checks which element a point hits and what a
 * click, toggle or drag then does. Input takes two routes: Press and Release store a pointer state
 * and run a frame so that the system reads it, while TapAt and Click act at once. A hit goes to
 * the topmost graphic, and from there up the parents to the control that handles it.
 */
#include "UiFixture.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIGroup.h"

namespace shelter::test {
namespace {

// Screen rectangles are given as their lower and upper corners, in the same coordinates as the
// pointer positions.
class EventSystemTest : public UiTest {
 protected:
  // The references are bound in the constructor, so the base class must have the scene ready by
  // then; its SetUp would run too late.
  EventSystemTest() : input(scene->System<InputState>()), events(scene->System<EventSystem>()) {}

  // A clickable image that counts its clicks.
  Button& MakeButton(const std::string& name, Rect screen, RectTransform* parent = nullptr) {
    // The image is what a raycast can hit; a button without any graphic would not be found.
    RectTransform& rt = At(name, screen, parent);
    rt.gameObject().AddComponent<Image>();
    Button& b = rt.gameObject().AddComponent<Button>();
    // The button's own address serves as the key of the listener, so each button has its own.
    b.onClick.Add(CallbackKey::Tag(&b), [this, &b] { ++clicks[&b]; });
    return b;
  }
  // Looking up a button that was never clicked adds an entry of 0, so no setup is needed.
  int Clicks(Button& b) { return clicks[&b]; }
  GameObject* HitAt(glm::vec2 p) { return events.Raycast(p).object; }

  void Frame() { scene->Frame(1.f / 60.f); }
  void Press(glm::vec2 p) {
    // This just stores the state. Nothing reacts until the frame runs.
    input.SetPointer(true, p);
    Frame();
  }
  void Release(glm::vec2 p) {
    input.SetPointer(false, p);
    Frame();
  }

  InputState& input;
  EventSystem& events;
  std::map<Button*, int> clicks;
};

TEST(EventSystemSetup, FirstCanvasBringsTheCanvasAndEventSystems) {
  Application app;
  Scene scene(app);
  // A scene has no event system until a canvas asks for one.
  EXPECT_EQ(scene.FindSystem<EventSystem>(), nullptr);
  RectTransform& canvas = UIFactory::CreateCanvas(scene, "HUD");
  ASSERT_NE(scene.FindSystem<EventSystem>(), nullptr);
  ASSERT_NE(scene.FindSystem<CanvasSystem>(), nullptr);
  EXPECT_EQ(scene.FindSystem<CanvasSystem>()->canvases().size(), 1u);
  // An inactive canvas leaves the list, so it takes no further part although the object still
  // exists.
  canvas.gameObject().SetActive(false);
  EXPECT_TRUE(scene.FindSystem<CanvasSystem>()->canvases().empty());
  // Without any input system the event system simply has nothing to read.
  scene.Frame(1.f / 60.f);
  EXPECT_FALSE(scene.FindSystem<EventSystem>()->IsPointerOverGameObject());
}

TEST_F(EventSystemTest, TopmostElementWins) {
  Button& under = MakeButton("Under", {{100, 100}, {300, 300}});
  Button& over = MakeButton("Over", {{200, 200}, {400, 400}});                      // later sibling
  Button& child = MakeButton("Child", {{110, 110}, {150, 150}}, under.gameObject().GetComponent<RectTransform>());
  struct Case {
    glm::vec2 point;
    Button* expected;
  };
  // The points lie where one, two or none of the rectangles overlap, so each answer depends on the
  // drawing order and not on the rectangles alone.
  const std::vector<Case> cases = {
      {{120, 250}, &under},   // only the first sibling
      {{250, 250}, &over},    // both siblings: the later one is above
      {{350, 350}, &over},
      {{120, 120}, &child},   // a child draws above its parent
      {{50, 50}, nullptr},    // nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.point.x) + "," + std::to_string(c.point.y));
    GameObject* hit = HitAt(c.point);
    EXPECT_EQ(hit, c.expected ? &c.expected->gameObject() : nullptr);
  }
}

TEST_F(EventSystemTest, HigherSortingOrderCanvasIsOnTop) {
  Button& low = MakeButton("Low", {{0, 0}, {100, 100}});
  // The last argument is the sorting order. It outranks the order of creation, so -1 below puts
  // this later canvas underneath.
  RectTransform& popup = UIFactory::CreateCanvas(*scene, "Popup", nullptr, 5);
  Button& high = MakeButton("High", {{0, 0}, {100, 100}}, &popup);
  EXPECT_EQ(HitAt({50, 50}), &high.gameObject());
  // No frame runs before the next raycast, so the order has to be read at the time of the cast.
  popup.gameObject().GetComponent<Canvas>()->sortingOrder = -1;
  EXPECT_EQ(HitAt({50, 50}), &low.gameObject());
}

TEST_F(EventSystemTest, InactiveDisabledAndNonTargetElementsAreNotHit) {
  Button& under = MakeButton("Under", {{0, 0}, {100, 100}});
  Button& over = MakeButton("Over", {{0, 0}, {100, 100}});
  auto* overImage = over.gameObject().GetComponent<Image>();
  struct Case {
    std::string name;
    std::function<void()> apply, undo;
  };
  const std::vector<Case> cases = {
      {"inactive object", [&] { over.gameObject().SetActive(false); }, [&] { over.gameObject().SetActive(true); }},
      {"graphic disabled", [&] { overImage->SetEnabled(false); }, [&] { overImage->SetEnabled(true); }},
      {"not a raycast target", [&] { overImage->raycastTarget = false; }, [&] { overImage->raycastTarget = true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Checked at the start of each case, so that a case whose undo failed is noticed before it
    // spoils the next.
    ASSERT_EQ(HitAt({50, 50}), &over.gameObject());
    c.apply();
    EXPECT_EQ(HitAt({50, 50}), &under.gameObject());
    c.undo();
  }
  // Labels are not raycast targets unless asked to be.
  RectTransform& caption = At("Caption", {{0, 0}, {100, 100}});
  caption.gameObject().AddComponent<Label>();
  EXPECT_EQ(HitAt({50, 50}), &over.gameObject());
}

TEST_F(EventSystemTest, GroupThatDoesNotBlockLetsThePointerThrough) {
  Button& under = MakeButton("Under", {{0, 0}, {200, 200}});
  RectTransform& panel = At("Panel", {{0, 0}, {200, 200}});
  UIGroup& group = panel.gameObject().AddComponent<UIGroup>();
  Button& inPanel = MakeButton("InPanel", {{0, 0}, {200, 200}}, &panel);
  EXPECT_EQ(HitAt({10, 10}), &inPanel.gameObject());

  // Set on the panel, the flag reaches down to the button inside it, and the pointer falls through
  // to the element behind.
  group.blocksRaycasts = false;
  EXPECT_EQ(HitAt({10, 10}), &under.gameObject());
  // Returns whether a control took the tap, and needs no pointer input or frame.
  EXPECT_TRUE(events.TapAt({10, 10}));
  EXPECT_EQ(Clicks(under), 1);
  EXPECT_EQ(Clicks(inPanel), 0);

  // A nested group that ignores its parents blocks again.
  UIGroup& own = inPanel.gameObject().AddComponent<UIGroup>();
  own.ignoreParentGroups = true;
  EXPECT_EQ(HitAt({10, 10}), &inPanel.gameObject());
}

TEST_F(EventSystemTest, NonInteractableGroupBlocksClicksButNotRaycasts) {
  Button& under = MakeButton("Under", {{0, 0}, {200, 200}});
  RectTransform& panel = At("Panel", {{0, 0}, {200, 200}});
  UIGroup& group = panel.gameObject().AddComponent<UIGroup>();
  Button& inPanel = MakeButton("InPanel", {{0, 0}, {200, 200}}, &panel);
  // Unlike the raycast flag in the test above, this one keeps the elements in the pointer's way
  // and merely stops them from reacting.
  group.interactable = false;

  // The pointer still stops at the panel's button...
  EXPECT_EQ(HitAt({10, 10}), &inPanel.gameObject());
  EXPECT_FALSE(inPanel.IsInteractable());
  // ...which ignores the tap, and the button below never sees it.
  EXPECT_FALSE(events.TapAt({10, 10}));
  // The same tap by way of the pointer, which must be ignored just as the direct one was.
  Press({10, 10});
  Release({10, 10});
  EXPECT_EQ(Clicks(inPanel), 0);
  EXPECT_EQ(Clicks(under), 0);

  // Shows that the group alone was holding the button back.
  group.interactable = true;
  EXPECT_TRUE(events.TapAt({10, 10}));
  EXPECT_EQ(Clicks(inPanel), 1);
}

TEST_F(EventSystemTest, NonInteractableButtonIgnoresTaps) {
  Button& b = MakeButton("B", {{0, 0}, {100, 100}});
  b.interactable = false;
  EXPECT_FALSE(events.TapAt({50, 50}));
  // Both routes have to respect the flag, the direct tap and the pointer.
  Press({50, 50});
  Release({50, 50});
  EXPECT_EQ(Clicks(b), 0);
}

TEST_F(EventSystemTest, TapThroughInputClicksOnce) {
  Button& b = MakeButton("B", {{0, 0}, {100, 100}});
  Press({50, 50});
  EXPECT_EQ(events.pressed(), &b);
  EXPECT_TRUE(b.isPressed());
  Frame();  // held
  EXPECT_EQ(Clicks(b), 0);
  // Released at another point of the same button: the pointer may move between press and release
  // as long as it stays on the element.
  Release({60, 60});
  EXPECT_EQ(Clicks(b), 1);
  EXPECT_FALSE(b.isPressed());
  // Further frames with the pointer up must not repeat the click.
  Frame();
  Frame();
  EXPECT_EQ(Clicks(b), 1);
}

TEST_F(EventSystemTest, PressAndReleaseBetweenTwoFramesStillClicks) {
  Button& b = MakeButton("B", {{0, 0}, {100, 100}});
  // Both changes arrive before the system reads its input. The final state is "up", as it was
  // before, so the press has to be remembered apart from it.
  input.SetPointer(true, {50, 50});
  input.SetPointer(false, {50, 50});
  Frame();
  EXPECT_EQ(Clicks(b), 1);
}

TEST_F(EventSystemTest, PressOnOneButtonAndReleaseOnAnotherClicksNone) {
  Button& a = MakeButton("A", {{0, 0}, {100, 100}});
  Button& b = MakeButton("B", {{200, 0}, {300, 100}});
  Press({50, 50});
  // The pointer is dragged while held. The click belongs to the button that was pressed, and the
  // one under the release was not.
  input.MovePointer({250, 50});
  Frame();
  Release({250, 50});
  EXPECT_EQ(Clicks(a), 0);
  EXPECT_EQ(Clicks(b), 0);
  // Releasing outside every element clicks nothing either.
  Press({50, 50});
  Release({500, 500});
  EXPECT_EQ(Clicks(a), 0);
}

TEST_F(EventSystemTest, ButtonDisabledWhilePressedDoesNotClick) {
  Button& b = MakeButton("B", {{0, 0}, {100, 100}});
  Press({50, 50});
  // The press was accepted, so the flag has to be looked at again on release.
  b.interactable = false;
  Release({50, 50});
  EXPECT_EQ(Clicks(b), 0);
}

TEST_F(EventSystemTest, TapOnAChildBubblesToTheButtonAbove) {
  Button& b = MakeButton("B", {{0, 0}, {100, 100}});
  RectTransform& icon = At("Icon", {{10, 10}, {40, 40}}, b.gameObject().GetComponent<RectTransform>());
  icon.gameObject().AddComponent<Image>();
  // The icon has a graphic but no button, so it is the object that is hit, while the control is
  // found by going up to its parent.
  EXPECT_EQ(HitAt({20, 20}), &icon.gameObject());
  EXPECT_EQ(events.Raycast({20, 20}).selectable, &b);
  EXPECT_TRUE(events.TapAt({20, 20}));
  EXPECT_EQ(Clicks(b), 1);
}

TEST_F(EventSystemTest, ClickByObjectPathTapsTheCentre) {
  Button& b = MakeButton("B", {{300, 200}, {340, 220}});
  glm::vec2 centre{0.f};
  // The middle of 300 to 340 is 320, and of 200 to 220 it is 210. A click by path or by object
  // lands on this point.
  ASSERT_TRUE(EventSystem::ScreenCenter(b.gameObject(), centre));
  EXPECT_EQ(centre, glm::vec2(320, 210));
  EXPECT_TRUE(events.Click("Canvas/B"));
  EXPECT_TRUE(events.Click(b.gameObject()));
  EXPECT_EQ(Clicks(b), 2);

  LogCapture log;
  EXPECT_FALSE(events.Click("Canvas/Missing"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "No UI element at 'Canvas/Missing' to click"));
  // An overlay on top takes a scripted click, as it would a player's.
  RectTransform& overlay = At("Overlay", {{0, 0}, {800, 600}});
  overlay.gameObject().AddComponent<Image>();
  // The overlay covers the button's centre and has no control of its own, so the click is taken
  // and nothing happens.
  EXPECT_FALSE(events.Click("Canvas/B"));
  EXPECT_EQ(Clicks(b), 2);
}

TEST_F(EventSystemTest, PointerOverUiOnlyWhileTouchingAnElement) {
  MakeButton("B", {{0, 0}, {100, 100}});
  input.MovePointer({50, 50});
  Frame();
  EXPECT_FALSE(events.IsPointerOverGameObject());  // hovering is not touching
  Press({50, 50});
  EXPECT_TRUE(events.IsPointerOverGameObject());
  Frame();
  EXPECT_TRUE(events.IsPointerOverGameObject());
  Release({50, 50});
  EXPECT_TRUE(events.IsPointerOverGameObject());  // the release frame still counts
  Frame();
  EXPECT_FALSE(events.IsPointerOverGameObject());
  // Touching a place without any element does not count as being over the UI.
  Press({500, 500});
  EXPECT_FALSE(events.IsPointerOverGameObject());
}

TEST_F(EventSystemTest, ToggleFlipsOnEachTap) {
  RectTransform& rt = At("T", {{0, 0}, {100, 100}});
  rt.gameObject().AddComponent<Image>();
  Toggle& t = rt.gameObject().AddComponent<Toggle>();
  std::vector<bool> seen;
  t.onValueChanged.Add(CallbackKey::Tag(&seen), [&](bool v) { seen.push_back(v); });
  // The toggle starts off, so the direct tap turns it on and the pointer tap turns it off again,
  // each with one event.
  EXPECT_TRUE(events.TapAt({50, 50}));
  Press({50, 50});
  Release({50, 50});
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  // The quiet change adds no event, and it makes the next call one that changes nothing.
  t.SetIsOnWithoutNotify(true);
  t.SetIsOn(true);  // no change, no event
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_TRUE(t.isOn);
}

TEST_F(EventSystemTest, SliderFollowsTheDraggedPointer) {
  RectTransform& rt = At("S", {{100, 0}, {300, 50}});
  rt.gameObject().AddComponent<Image>();
  Slider& s = rt.gameObject().AddComponent<Slider>();
  s.minValue = 0;
  s.maxValue = 10;
  std::vector<float> seen;
  s.onValueChanged.Add(CallbackKey::Tag(&seen), [&](float v) { seen.push_back(v); });
  // The slider runs from x 100 to 300. The press at 150 is a quarter along and gives 2.5 of 10,
  // without any drag; 250 is three quarters along and gives 7.5.
  Press({150, 25});
  EXPECT_FLOAT_EQ(s.value, 2.5f);
  input.MovePointer({250, 25});
  Frame();
  EXPECT_FLOAT_EQ(s.value, 7.5f);
  input.MovePointer({900, 25});  // beyond the end: clamped
  Frame();
  EXPECT_FLOAT_EQ(s.value, 10.f);
  Release({900, 25});
  // One event for each change, and none for the release, which leaves the value as it was.
  EXPECT_EQ(seen, (std::vector<float>{2.5f, 7.5f, 10.f}));
  s.SetValue(42.f);
  EXPECT_FLOAT_EQ(s.value, 10.f);
  EXPECT_EQ(seen.size(), 3u);  // already at the clamp: no change
  s.wholeNumbers = true;
  // Whole numbers round 3.4 to 3, and 3 out of 10 gives the normalized 0.3.
  s.SetValueWithoutNotify(3.4f);
  EXPECT_FLOAT_EQ(s.value, 3.f);
  EXPECT_FLOAT_EQ(s.normalizedValue(), 0.3f);
}

// The parts that show a control's state follow it however it was set: by the pointer, by
// code, or quietly from a stored preference.
TEST_F(EventSystemTest, ToggleGraphicAndSliderPartsShowTheState) {
  RectTransform& toggleRect = At("T", {{0, 0}, {100, 100}});
  toggleRect.gameObject().AddComponent<Image>();
  Image& check = UIFactory::CreateElement(*scene, "Check", &toggleRect.gameObject()).gameObject().AddComponent<Image>();
  Toggle& t = toggleRect.gameObject().AddComponent<Toggle>();
  t.graphic = &check;
  // The quiet setter skips the listeners but must still update the check mark.
  t.SetIsOnWithoutNotify(true);
  EXPECT_TRUE(check.enabled());
  Press({50, 50});
  Release({50, 50});
  EXPECT_FALSE(t.isOn);
  EXPECT_FALSE(check.enabled());
  t.SetIsOn(true);
  EXPECT_TRUE(check.enabled());

  RectTransform& sliderRect = At("S", {{100, 200}, {300, 250}});
  sliderRect.gameObject().AddComponent<Image>();
  RectTransform& fill = UIFactory::CreateElement(*scene, "Fill", &sliderRect.gameObject());
  RectTransform& handle = UIFactory::CreateElement(*scene, "Handle", &sliderRect.gameObject());
  Slider& s = sliderRect.gameObject().AddComponent<Slider>();
  s.minValue = 0;
  s.maxValue = 100;
  s.fillRect = &fill;
  s.handleRect = &handle;
  s.SetValueWithoutNotify(40.f);
  // The fill stretches from the left edge to the value, so its right anchor moves: 40 out of 100
  // is 0.4. The handle has both anchors on the value, which moves it without stretching it.
  EXPECT_FLOAT_EQ(fill.anchorMax.x, 0.4f);
  EXPECT_FLOAT_EQ(handle.anchorMin.x, 0.4f);
  EXPECT_FLOAT_EQ(handle.anchorMax.x, 0.4f);
  // (250 - 100) / 200 = 0.75, so the value becomes 75.
  Press({250, 225});  // three quarters along
  Release({250, 225});
  EXPECT_FLOAT_EQ(s.value, 75.f);
  EXPECT_FLOAT_EQ(fill.anchorMin.x, 0.f);
  EXPECT_FLOAT_EQ(fill.anchorMax.x, 0.75f);
  // The anchors place the handle right under the pointer: 100 + 0.75 * 200 = 250.
  EXPECT_FLOAT_EQ(handle.ScreenRect().center().x, 250.f);
}

}  // namespace
}  // namespace shelter::test
