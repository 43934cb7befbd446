#include "engine/ui/CanvasSystem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace shelter {

void CanvasSystem::Register(Canvas& canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void CanvasSystem::Unregister(Canvas& canvas) {
  std::erase(canvases_, &canvas);
  // A canvas enabled again is laid out afresh: nothing it read while away was watched.
  std::erase_if(caches_, [&](const CanvasCache& c) { return c.canvas == &canvas; });
}

void CanvasSystem::Sort() {
  // Insertion sort: stable, in place, and the list is short and nearly always sorted.
  for (std::size_t i = 1; i < canvases_.size(); ++i) {
    Canvas* c = canvases_[i];
    std::size_t j = i;
    for (; j > 0 && canvases_[j - 1]->sortingOrder > c->sortingOrder; --j) canvases_[j] = canvases_[j - 1];
    canvases_[j] = c;
  }
}

std::span<Canvas* const> CanvasSystem::canvases() {
  Sort();
  return canvases_;
}

CanvasSystem::CanvasCache& CanvasSystem::CacheOf(Canvas& canvas) {
  for (CanvasCache& c : caches_)
    if (c.canvas == &canvas) return c;
  caches_.push_back(CanvasCache{});
  caches_.back().canvas = &canvas;
  return caches_.back();
}

// The elements the layout pass walks: objects with a RectTransform reached through
// parents that have one, in depth-first order. Inactive ones are kept too (showing one
// does not change the hierarchy version), with their subtrees.
void CanvasSystem::CollectBelow(std::vector<Element>& out, GameObject& object) {
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    GameObject& child = object.child(i);
    auto* rect = child.GetComponent<RectTransform>();
    if (!rect) continue;
    out.push_back({&child, rect, child.GetComponent<ContentSizeFitter>(), child.GetComponent<HorizontalLayoutGroup>(),
                   child.GetComponent<Label>()});
    CollectBelow(out, child);
  }
}

void CanvasSystem::Collect(CanvasCache& cache, RectTransform& root) {
  scratch_.clear();
  GameObject& object = root.gameObject();
  scratch_.push_back({&object, &root, object.GetComponent<ContentSizeFitter>(),
                      object.GetComponent<HorizontalLayoutGroup>(), object.GetComponent<Label>()});
  CollectBelow(scratch_, object);
  cache.hierarchy = scene().hierarchyVersion();
  // Objects coming and going elsewhere in the scene leave this canvas as it was.
  if (scratch_ == cache.elements) return;
  std::swap(scratch_, cache.elements);
  cache.inputs.resize(cache.elements.size());
  cache.built = false;
}

void CanvasSystem::Capture(const Element& e, ElementInputs& out) {
  out.fill(0.f);
  if (!e.object->activeInHierarchy()) return;  // hidden: nothing else of it counts
  std::size_t i = 0;
  auto put = [&](float v) { out[i++] = v; };
  auto put2 = [&](glm::vec2 v) {
    put(v.x);
    put(v.y);
  };
  put(1.f);
  const RectTransform& r = *e.rect;
  put2(r.anchorMin);
  put2(r.anchorMax);
  put2(r.pivot);
  put2(r.anchoredPosition);
  put2(r.sizeDelta);
  const Transform& t = e.object->transform();
  put(t.localPosition().x);
  put(t.localPosition().y);
  put(t.localScale().x);
  put(t.localScale().y);
  if (const ContentSizeFitter* f = e.fitter; f && f->enabled()) {
    put(1.f);
    put(static_cast<float>(f->horizontalFit));
    put(static_cast<float>(f->verticalFit));
  } else {
    i += 3;
  }
  if (const HorizontalLayoutGroup* g = e.group; g && g->enabled()) {
    put(1.f);
    put(g->spacing);
    put(g->padding.left);
    put(g->padding.right);
    put(g->padding.top);
    put(g->padding.bottom);
    put(static_cast<float>(g->childAlignment));
    put(g->childControlWidth ? 1.f : 0.f);
    put(g->childControlHeight ? 1.f : 0.f);
  } else {
    i += 9;
  }
  if (const Label* l = e.label; l && l->enabled()) {
    put(1.f);
    put2(l->PreferredSize());  // current with the text, font size and rich-text flag
  }
}

std::array<float, 6> CanvasSystem::ScreenInputs() const {
  const Application& app = scene().app();
  return {app.screenSize.x / app.UiScale(), app.screenSize.y, app.safeArea.x, app.safeArea.y, app.safeArea.z,
          app.safeArea.w};
}

bool CanvasSystem::Changed(const CanvasCache& cache) const {
  if (!cache.built || cache.screen != ScreenInputs()) return true;
  ElementInputs now;
  for (std::size_t i = 0; i < cache.elements.size(); ++i) {
    Capture(cache.elements[i], now);
    if (now != cache.inputs[i]) return true;
  }
  return false;
}

void CanvasSystem::Layout(Canvas& canvas) {
  CanvasCache& cache = CacheOf(canvas);
  // The lists hold plain pointers: they are found again whenever an object or component
  // has come or gone, before any of them is read.
  if (cache.elements.empty() || cache.hierarchy != scene().hierarchyVersion()) {
    RectTransform* root = canvas.rectTransform();
    if (!root) return;
    Collect(cache, *root);
  }
  if (!Changed(cache)) return;
  LayoutRebuilder::ForceRebuildLayoutImmediate(*cache.elements.front().rect);
  ++layoutCount_;
  // What this layout left is the state the next passes compare with.
  for (std::size_t i = 0; i < cache.elements.size(); ++i) Capture(cache.elements[i], cache.inputs[i]);
  cache.screen = ScreenInputs();
  cache.built = true;
}

void CanvasSystem::UpdateLayout() {
  for (Canvas* canvas : canvases()) Layout(*canvas);
}

}  // namespace shelter
