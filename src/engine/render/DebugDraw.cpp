/*
 * Queues debug shapes in three lists that hold one frame's worth. Drawing calls fill them while
 * enabled, and EndOfFrame lets the registered sources add theirs through the same calls. Clear
 * empties the lists and resets collected_, which allows the next collection. Sources are held as
 * bare pointers, so each must be removed before it is destroyed.
 */
#include "engine/render/DebugDraw.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace shelter {
namespace {

template <class T>
void Push(std::vector<T>& list, const T& shape) {
  if (list.size() < DebugDraw::kMaxShapes) list.push_back(shape);
}

}  // namespace

void DebugDraw::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled) Clear();
}

void DebugDraw::EndOfFrame() {
  if (enabled_) CollectSources();
}

void DebugDraw::DrawLine(const glm::vec3& from, const glm::vec3& to, const Color& color) {
  if (enabled_) Push(lines_, Line{from, to, color});
}

void DebugDraw::DrawWireSphere(const glm::vec3& center, float radius, const Color& color) {
  if (enabled_) Push(spheres_, Sphere{center, radius, color});
}

void DebugDraw::DrawWireBox(const glm::vec3& center, const glm::vec3& size, const Color& color) {
  DrawWireBox(glm::mat4(1.f), center, size, color);
}

void DebugDraw::DrawWireBox(const glm::mat4& localToWorld, const glm::vec3& center, const glm::vec3& size,
                            const Color& color) {
  if (!enabled_) return;
  // Acts on the unit cube from right to left: scaled to size, moved to center, then taken to world
  // space.
  const glm::mat4 placed = glm::scale(glm::translate(localToWorld, center), size);
  Push(boxes_, Box{placed, color});
}

void DebugDraw::Add(GizmoSource& source) {
  if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void DebugDraw::Remove(GizmoSource& source) { std::erase(sources_, &source); }

void DebugDraw::CollectSources() {
  // Once per frame: the front end may ask again after the end of the frame already did.
  if (!enabled_ || collected_) return;
  // Set before the loop, so a source that calls CollectSources from DrawGizmos does not start it
  // again.
  collected_ = true;
  // By index: a source may register another while drawing.
  for (std::size_t i = 0; i < sources_.size(); ++i) sources_[i]->DrawGizmos(*this);
}

void DebugDraw::Clear() {
  lines_.clear();
  spheres_.clear();
  boxes_.clear();
  collected_ = false;
}

}  // namespace shelter
