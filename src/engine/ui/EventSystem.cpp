/*
 * Turns a pointer position into calls on the control beneath it. Raycast finds the topmost
 * graphic, then the control that owns it. BeginFrame feeds the frame's button edges through Press,
 * Drag and Release, which share the weakly held pressed control. TapAt runs the whole down, up and
 * click sequence at once and leaves that held control alone.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Log.h"
#include "engine/input/InputState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UITree.h"

namespace shelter {

namespace {

// The walk starts at the hit object and ends after the canvas root, so a control above the canvas
// is not found. A disabled control is passed over in favour of one higher up.
Selectable* ControlOf(GameObject& hit, const GameObject& canvasRoot) {
  for (GameObject* o = &hit; o; o = o->parent()) {
    if (auto* s = o->GetComponent<Selectable>(); s && s->enabled()) return s;
    if (o == &canvasRoot) break;
  }
  return nullptr;
}

}  // namespace

UIRaycastHit EventSystem::Raycast(glm::vec2 screen) const {
  UIRaycastHit hit;
  auto* canvases = scene().FindSystem<CanvasSystem>();
  if (!canvases) return hit;
  const auto list = canvases->canvases();
  // The list is bottom first, so counting down tests the top canvas first; an empty list ends
  // before the unsigned index could wrap.
  for (std::size_t i = list.size(); i-- > 0;) {
    RectTransform* root = list[i]->rectTransform();
    if (!root) continue;
    const bool found = UITree::VisitTopmostFirst(*root, [&](const UITree::Node& node) {
      if (!node.group.blocksRaycasts) return false;
      Graphic* g = node.rect.GetComponent<Graphic>();
      if (!g || !g->enabled() || !g->raycastTarget) return false;
      if (!node.frame.ScreenRect().Contains(screen)) return false;
      hit.object = &node.rect.gameObject();
      hit.graphic = g;
      return true;
    });
    if (!found) continue;
    // A graphic without a control still ends the search, so it shields the canvases beneath it.
    hit.selectable = ControlOf(*hit.object, root->gameObject());
    return hit;
  }
  return hit;
}

bool EventSystem::IsPointerOverGameObject() const {
  const auto* input = scene().FindSystem<InputState>();
  if (!input) return false;
  const bool touching = input->GetMouseButton() || input->GetMouseButtonDown() || input->GetMouseButtonUp();
  return touching && static_cast<bool>(Raycast(input->mousePosition()));
}

void EventSystem::BeginFrame() {
  const auto* input = scene().FindSystem<InputState>();
  if (!input) return;
  const glm::vec2 p = input->mousePosition();
  if (input->GetMouseButtonDown()) Press(p);
  // The press frame is left out because Press has already given this point to PointerDown.
  if (input->GetMouseButton() && !input->GetMouseButtonDown())
    if (Selectable* s = pressed_.Get()) s->Drag(p);
  // Handled after the press, so a tap that starts and ends within one frame still clicks.
  if (input->GetMouseButtonUp()) Release(p);
}

void EventSystem::Press(glm::vec2 screen) {
  // A control still held from an earlier press gets its PointerUp before the new one takes over.
  if (Selectable* old = pressed_.Get()) old->PointerUp();
  Selectable* s = Raycast(screen).selectable;
  pressed_.Reset(s);
  if (s) s->PointerDown(screen);
}

void EventSystem::Release(glm::vec2 screen) {
  Selectable* s = pressed_.Get();
  // Cleared before the callbacks, so pressed() is already empty when PointerUp and Click run.
  pressed_.Reset();
  if (!s) return;
  s->PointerUp();
  if (Raycast(screen).selectable == s) s->Click();
}

bool EventSystem::TapAt(glm::vec2 screen) {
  Selectable* s = Raycast(screen).selectable;
  if (!s || !s->IsInteractable()) return false;
  s->PointerDown(screen);
  s->PointerUp();
  s->Click();
  return true;
}

bool EventSystem::ScreenCenter(const GameObject& element, glm::vec2& out) {
  const auto* rect = element.GetComponent<RectTransform>();
  if (!rect) {
    Log::Warningf("UI element '{}' has no RectTransform", element.path());
    return false;
  }
  out = rect->ScreenCenter();
  return true;
}

bool EventSystem::Click(GameObject& element) {
  glm::vec2 centre{0.f};
  if (!ScreenCenter(element, centre)) return false;
  return TapAt(centre);
}

bool EventSystem::Click(std::string_view path) {
  GameObject* element = scene().Find(path);
  if (!element) {
    Log::Warningf("No UI element at '{}' to click", path);
    return false;
  }
  return Click(*element);
}

}  // namespace shelter
