#include "engine/ui/CanvasSystem.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace shelter {

void CanvasSystem::Register(Canvas& canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void CanvasSystem::Unregister(Canvas& canvas) { std::erase(canvases_, &canvas); }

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

void CanvasSystem::UpdateLayout() {
  for (Canvas* canvas : canvases())
    if (RectTransform* root = canvas->rectTransform()) LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
}

}  // namespace shelter
