/*
 * Connects the HUD to the engine in two ways: it gives the component registry the name and member
 * pointer of each editor-set field, and it gives the state dump a function that describes the HUD
 * on screen. That function searches the scene afresh for the components on every call and keeps
 * nothing between calls. Small helpers each build one piece of the JSON, and HudSection joins the
 * pieces under fixed keys. It only reads the components, through their public fields and getters,
 * so a dump shows whatever state the last update left.
 */
#include "game/hud/HudComponents.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/StateDump.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/hud/AnimatedProgressbar.h"
#include "game/hud/CanvasTransformsContainer.h"
#include "game/hud/Fader.h"
#include "game/hud/GatheringIndicator.h"
#include "game/hud/HudLayout.h"
#include "game/hud/ResourceLabel.h"
#include "game/hud/ResourceNameLabel.h"
#include "game/hud/SafeAreaSetter.h"
#include "game/hud/UnstackButton.h"
#include "game/hud/VibrationControlToggle.h"

#include <vector>

namespace shelter::game {
namespace {

// Where the element is on screen, in pixels from the bottom left: x, y, width, height.
void PutRect(StateDump::Json& entry, const char* key, const GameObject& object) {
  // An object without a RectTransform gets no key at all, rather than a null or a zero rectangle.
  if (const auto* rect = object.GetComponent<RectTransform>()) {
    const Rect r = rect->ScreenRect();
    // A rectangle from (10, 20) to (110, 60) is written as 10, 20, 100, 40: the last two numbers
    // are a size, unlike the corners ScreenRectOf writes.
    entry[key] = {StateDump::Number(r.min.x), StateDump::Number(r.min.y), StateDump::Number(r.size().x),
                  StateDump::Number(r.size().y)};
  }
}

StateDump::Json LabelsOf(Scene& scene) {
  std::vector<ResourceLabel*> labels;
  scene.FindObjectsOfType(labels, false);
  StateDump::Json list = StateDump::Json::array();
  for (const ResourceLabel* l : labels) {
    StateDump::Json entry = StateDump::Json::object();
    entry["path"] = l->gameObject().path();
    entry["type"] = l->ItemType;
    // An unassigned label gives an empty text, so the entry keeps the same key either way.
    entry["text"] = l->label ? l->label->text : "";
    // ResourceLabel's pulse moves this towards 1.2 on a gain or 0.8 on a payment and back, so a
    // dump taken during a pulse shows a value off 1. Without an icon it is 1.
    entry["iconScale"] = l->iconRect ? StateDump::Number(l->iconRect->transform().localScale().x) : 1.0;
    // The icon's place, not the label's: a label is as wide as its text, which the
    // desktop's font and a headless run measure differently.
    if (l->iconRect) PutRect(entry, "iconRect", l->iconRect->gameObject());
    list.push_back(std::move(entry));
  }
  return list;
}

StateDump::Json IndicatorsOf(Scene& scene) {
  std::vector<GatheringIndicator*> indicators;
  scene.FindObjectsOfType(indicators, false);
  StateDump::Json list = StateDump::Json::array();
  // The labels of all indicators found go into one flat list, and only those in use: one waiting
  // in the free list has no entry.
  for (const GatheringIndicator* g : indicators)
    for (const Label* label : g->UsedIndicators()) {
      // An empty slot must be skipped before its object and text are read.
      if (!label) continue;
      StateDump::Json entry = StateDump::Json::object();
      entry["path"] = label->gameObject().path();
      entry["text"] = label->text;
      entry["position"] = StateDump::Vector(label->transform().position());
      list.push_back(std::move(entry));
    }
  return list;
}

// Gives the two corners, so overlaps between bar parts can be tested by comparing numbers
// directly: (10, 20) to (110, 60) stays 10, 20, 110, 60.
StateDump::Json ScreenRectOf(const RectTransform& rect) {
  const Rect r = rect.ScreenRect();
  return {StateDump::Number(r.min.x), StateDump::Number(r.min.y), StateDump::Number(r.max.x),
          StateDump::Number(r.max.y)};
}

// The bar's parts as they cover the screen: the resource labels' room, the level panel,
// each button (pixels from the bottom left: min x, min y, max x, max y).
StateDump::Json LayoutOf(Scene& scene) {
  const auto* layout = scene.FindObjectOfType<HudLayout>();
  // The three pointers are dereferenced below, so a layout lacking one is reported as null, just
  // like a scene with no layout.
  if (!layout || !layout->resources || !layout->level || !layout->buttons) return nullptr;
  StateDump::Json rects = StateDump::Json::array();
  // Hidden parts are left out, including those hidden by a parent, so the list can shrink from
  // dump to dump; match its entries by path, not by index.
  const auto add = [&rects](const RectTransform& r) {
    if (!r.gameObject().activeInHierarchy()) return;
    rects.push_back({{"path", r.gameObject().path()}, {"screenRect", ScreenRectOf(r)}});
  };
  add(*layout->resources);
  add(*layout->level);
  // The buttons are listed one by one and their holder is not, because the holder's rectangle also
  // spans the gaps between them.
  const GameObject& row = layout->buttons->gameObject();
  for (std::size_t i = 0; i < row.childCount(); ++i)
    if (const auto* r = row.child(i).GetComponent<RectTransform>()) add(*r);
  // Both flags are false for the wide bar, and they are never true together: Arrange clears narrow
  // whenever it lines the labels up.
  return {{"narrow", layout->narrow()}, {"lined", layout->lined()}, {"rects", std::move(rects)}};
}

StateDump::Json HudSection(Scene& scene) {
  StateDump::Json hud = StateDump::Json::object();
  hud["labels"] = LabelsOf(scene);
  hud["indicators"] = IndicatorsOf(scene);
  std::vector<AnimatedProgressbar*> bars;
  scene.FindObjectsOfType(bars, false);
  StateDump::Json progressbars = StateDump::Json::array();
  for (const AnimatedProgressbar* bar : bars) {
    StateDump::Json entry = StateDump::Json::object();
    entry["path"] = bar->gameObject().path();
    // The image's fill is preferred because it is what the player sees; the bar's own number
    // stands in when no image is assigned. Real and target differ while a change is still
    // animating.
    entry["real"] = StateDump::Number(bar->RealProgress ? bar->RealProgress->GetFillAmount() : bar->RealFill());
    entry["target"] = StateDump::Number(bar->TargetProgress ? bar->TargetProgress->GetFillAmount() : bar->TargetFill());
    PutRect(entry, "rect", bar->gameObject());
    progressbars.push_back(std::move(entry));
  }
  hud["progressbars"] = std::move(progressbars);
  std::vector<VibrationControlToggle*> toggles;
  scene.FindObjectsOfType(toggles, false);
  // Only the first toggle component found counts. Its reference may also resolve to nothing, which
  // ends in the same null as having no component.
  const Toggle* toggle = toggles.empty() ? nullptr : toggles.front()->controlToggle.Get();
  if (toggle) {
    hud["haptics"] = {{"path", toggle->gameObject().path()}, {"isOn", toggle->isOn}};
    // Must follow the assignment above, which replaces the whole object and would drop the
    // rectangle.
    PutRect(hud["haptics"], "rect", toggle->gameObject());
  } else {
    hud["haptics"] = nullptr;
  }
  std::vector<UnstackButton*> unstuck;
  scene.FindObjectsOfType(unstuck, false);
  // Unlike haptics, this key and safeArea are simply absent when no such component is found.
  if (!unstuck.empty()) {
    hud["unstuck"] = {{"path", unstuck.front()->gameObject().path()}};
    PutRect(hud["unstuck"], "rect", unstuck.front()->gameObject());
  }
  std::vector<SafeAreaSetter*> fitters;
  scene.FindObjectsOfType(fitters, false);
  if (!fitters.empty()) {
    const glm::vec4 a = fitters.front()->LastSafeArea();
    hud["safeArea"] = {StateDump::Number(a.x), StateDump::Number(a.y), StateDump::Number(a.z), StateDump::Number(a.w)};
  }
  hud["layout"] = LayoutOf(scene);
  return hud;
}

}  // namespace

// The strings are the names scene files use, so they must stay as spelled, odd spellings included,
// even if a C++ member is renamed. A new editor-set member needs its own Field line here.
void RegisterHudComponents(ComponentRegistry& registry) {
  registry.Add<ResourceLabel>()
      .Field("ItemType", &ResourceLabel::ItemType)
      .Field("label", &ResourceLabel::label)
      .Field("iconRect", &ResourceLabel::iconRect);
  registry.Add<ResourceNameLabel>().Field("label", &ResourceNameLabel::label);
  registry.Add<GatheringIndicator>()
      .Field("targetWorldOFfset", &GatheringIndicator::targetWorldOFfset)
      .Field("offset", &GatheringIndicator::offset)
      .Field("AnimationPixelOffset", &GatheringIndicator::AnimationPixelOffset)
      .Field("AnimationDuration", &GatheringIndicator::AnimationDuration)
      .Field("indicatorsPanel", &GatheringIndicator::indicatorsPanel)
      .Field("Indicators", &GatheringIndicator::Indicators);
  registry.Add<CanvasTransformsContainer>()
      .Field("canvas", &CanvasTransformsContainer::canvas)
      .Field("depth", &CanvasTransformsContainer::depth)
      .Field("starsPivot", &CanvasTransformsContainer::starsPivot)
      .Field("coinsPivot", &CanvasTransformsContainer::coinsPivot);
  registry.Add<AnimatedProgressbar>()
      .Field("RealProgress", &AnimatedProgressbar::RealProgress)
      .Field("TargetProgress", &AnimatedProgressbar::TargetProgress)
      .Field("TargerProgressGraphic", &AnimatedProgressbar::TargerProgressGraphic)
      .Field("RealProgressGraphic", &AnimatedProgressbar::RealProgressGraphic)
      .Field("ChangeColors", &AnimatedProgressbar::ChangeColors)
      .Field("ProgressColor", &AnimatedProgressbar::ProgressColor)
      .Field("RegressColor", &AnimatedProgressbar::RegressColor)
      .Field("MinFillAmount", &AnimatedProgressbar::MinFillAmount)
      .Field("AnimationDuration", &AnimatedProgressbar::AnimationDuration)
      .Field("AnimationDelay", &AnimatedProgressbar::AnimationDelay);
  registry.Add<Fader>().Field("faderImage", &Fader::faderImage).Field("defaultStay", &Fader::defaultStay);
  registry.Add<SafeAreaSetter>();
  registry.Add<HudLayout>()
      .Field("resources", &HudLayout::resources)
      .Field("level", &HudLayout::level)
      .Field("buttons", &HudLayout::buttons)
      .Field("margin", &HudLayout::margin)
      .Field("spacing", &HudLayout::spacing)
      .Field("resourcesWidth", &HudLayout::resourcesWidth)
      .Field("shortShare", &HudLayout::shortShare)
      .Field("minLevelWidth", &HudLayout::minLevelWidth);
  registry.Add<UnstackButton>()
      .Field("playerTeleportPosition", &UnstackButton::playerTeleportPosition)
      .Field("clickSound", &UnstackButton::clickSound)
      .Method("Teleport", [](UnstackButton& b) { b.Teleport(); });
  registry.Add<VibrationControlToggle>()
      .Field("controlToggle", &VibrationControlToggle::controlToggle)
      .Field("clickSound", &VibrationControlToggle::clickSound);
}

// Hands over the function itself, so the scene is searched when the dump calls it, not at
// registration.
void RegisterHudDumpSections(StateDump& dump) { dump.Set("hud", HudSection); }

}  // namespace shelter::game
